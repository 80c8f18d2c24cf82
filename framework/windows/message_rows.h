// The framework's catalogue of show_message (the planner's and the shared
// accessories' rows). A program's own catalogue may search its rows first
// and then these.
#pragma once
#include "framework/windows/message_table.h"

extern const MessageTable framework_message_rows;
extern const MessageCatalogue framework_messages;
extern const StartMessageBuild framework_start_messages;
