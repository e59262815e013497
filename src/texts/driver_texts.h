#pragma once
// The driver run's texts (UTF-8).
#include "texts/language.h"

namespace texts {

// The progress window's caption; only Simplified Chinese has its own.
const char* DriverCaptionFor(LanguageIndex language);

// The one failure message of the run, in every language.
constexpr const char* kDriverErrorMessage = "error!";

}  // namespace texts
