// The catalogue of the framework's build of show_message. A program's own
// build may search its rows first and then these.
#pragma once
#include "framework/windows/message_table.h"

extern const MessageTable framework_message_rows;
extern const MessageCatalogue framework_messages;
