#pragma once

#include "platform/api.h"

// The module's text table for the current language, laid out as common/text/text_table.h says. The host keeps every
// table it has handed out until the module is unloaded.
extern "C" QUARRIN_API const void* ozm_text_bundle_get_text();

namespace ResourceApi {

// The host runs `callback` once during this call and again, on any thread, after every change of language.
QUARRIN_API void SubscribeLanguageEvents(void (*callback)());
QUARRIN_API void UnsubscribeLanguageEvents(void (*callback)());

}  // namespace ResourceApi
