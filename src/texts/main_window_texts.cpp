/*
 * Holds the main window's Chinese and English texts, picked by a single Chinese flag, and the
 * fixed rows of the Type and Language lists.
 */
#include "texts/main_window_texts.h"

namespace texts {

namespace {
const MainWindowTexts kChineseTexts{"欢迎使用", "类型:", "语言:", "安装", "USB驱动安装"};
const MainWindowTexts kEnglishTexts{"Welcome to use", "Type:", "Lanuage:", "Install", "Install USB Driver"};
}  // namespace

const std::array<const char*, 3> kPluginTypeRows{"Plugin For CorelDraw", "Plugin For AutoCAD",
                                                 "Plugin For Illustrator CS"};
// The order matches the row constants: Simplified Chinese is row 0 and Other is row 3.
const std::array<const char*, 4> kLanguageRows{"简体中文", "Traditional Chinese", "English", "Other"};

const MainWindowTexts& MainWindowTextsFor(bool chinese) { return chinese ? kChineseTexts : kEnglishTexts; }

}  // namespace texts
