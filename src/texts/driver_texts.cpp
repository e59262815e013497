/*
 * Picks the driver progress caption, which is Chinese only for Simplified Chinese.
 */
#include "texts/driver_texts.h"

namespace texts {

const char* DriverCaptionFor(LanguageIndex language) {
    return IsChinese(language) ? "安装驱动..." : "Installing the driver...";
}

}  // namespace texts
