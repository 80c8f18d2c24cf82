// The catalogue of the framework's build of show_message.
#pragma once
#include "framework/message_table.h"

extern const MessageCatalogue framework_messages;
