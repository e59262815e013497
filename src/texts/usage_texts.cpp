/*
 * Returns the /? usage text for unattended installation in Chinese or English. Both texts describe
 * the same switches and exit codes.
 */
#include "texts/usage_texts.h"

namespace texts {

const char* UsageTextFor(bool chinese) {
    if (chinese) {
        // Lines end in \r\n, and a tab separates each switch from its description.
        return "Setup.exe /quiet /type=类型 [/lang=N] [/dir=文件夹] [/version=版本] [/auto | /manual] "
               "[/allusers] [/log=文件]\r\n\r\n"
               "/quiet\t不显示任何窗口和消息,安装结果见退出码和日志\r\n"
               "/type\tproduct、coreldraw、autocad、illustrator 或 usbdriver\r\n"
               "/lang\t1 简体中文,2 繁体中文,3 英文,4 其他(默认取 SetupCfg.ini 的设置)\r\n"
               "/dir\t安装文件夹,与选择安装目录时输入的相同(结尾不加反斜杠)\r\n"
               "/version\tCorelDRAW 或 Illustrator 的版本,与版本列表中的写法相同\r\n"
               "/auto, /manual\t自动查找 CorelDRAW 或 AutoCAD 的文件夹,或使用 /dir\r\n"
               "/allusers\t为所有用户创建快捷方式\r\n"
               "/log\t日志文件,默认在临时文件夹\r\n"
               "/?\t显示本说明\r\n\r\n"
               "退出码:0 成功,1603 安装失败(见日志),1618 另一个安装程序正在运行,1639 命令行无法识别";
    }
    // The exit codes follow Windows Installer's conventions: 1603 for a fatal error, 1618 when
    // another installation is in progress, 1639 for an invalid command line. Nothing ties this
    // text to the Chinese one, so a new switch has to be added to both.
    return "Setup.exe /quiet /type=TYPE [/lang=N] [/dir=FOLDER] [/version=LABEL] [/auto | /manual] [/allusers] "
           "[/log=FILE]\r\n\r\n"
           "/quiet\tno window and no message: the exit code and the log tell the outcome\r\n"
           "/type\tproduct, coreldraw, autocad, illustrator or usbdriver\r\n"
           "/lang\t1 Simplified Chinese, 2 Traditional Chinese, 3 English, 4 other (default: SetupCfg.ini's)\r\n"
           "/dir\tthe install folder, as typed in the path dialog (no backslash at its end)\r\n"
           "/version\tthe CorelDRAW or Illustrator version, as the version list names it\r\n"
           "/auto, /manual\tlook the CorelDRAW or AutoCAD folder up, or take /dir\r\n"
           "/allusers\tthe product's shortcuts for every user\r\n"
           "/log\tthe log file, instead of one in the temporary folder\r\n"
           "/?\tthis text\r\n\r\n"
           "Exit codes: 0 done, 1603 the installation failed (see the log), 1618 another Setup is running, "
           "1639 the command line was not understood";
}

}  // namespace texts
