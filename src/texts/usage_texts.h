#pragma once
// What Setup.exe /? shows: its switches for unattended installation (UTF-8).
namespace texts {

const char* UsageTextFor(bool chinese);

}  // namespace texts
