/*
 * Captures part of the screen into a 24-bit bottom-up bitmap held in memory, reads single pixels
 * from it and writes it out as a .bmp file. SaveScreenshot first raises and repaints the window
 * and waits for its program to go idle. It then takes pictures every 200 ms until three in a row
 * are equal, so the saved image is no longer being drawn. A null window stands for the whole
 * primary screen.
 */
#include "guidriver/screenshot.h"

#include <vector>

#include "guidriver/text.h"
#include "guidriver/window.h"
#include "win/unique_resource_win32.h"

namespace guidriver {

namespace {

void DeleteDcOf(HDC dc) { ::DeleteDC(dc); }
void DeleteBitmapOf(HBITMAP bitmap) { ::DeleteObject(bitmap); }
using UniqueMemoryDc = win::UniqueResource<win::NullIsInvalid<HDC, DeleteDcOf>>;
using UniqueBitmap = win::UniqueResource<win::NullIsInvalid<HBITMAP, DeleteBitmapOf>>;

// Owns the whole-screen device context from GetDC and releases it on scope exit; copying is
// deleted so it is released once.
class ScreenDc {
public:
    ScreenDc() : dc_(::GetDC(nullptr)) {}
    ~ScreenDc() {
        if (dc_) ::ReleaseDC(nullptr, dc_);
    }
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// With no window the area is the primary screen's size; a window destroyed meanwhile fails
// GetWindowRect and throws.
RECT AreaOf(HWND window) {
    RECT area{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (!window) return area;
    if (!::GetWindowRect(window, &area)) throw DriverError("the window is gone");
    return area;
}

// Until the window's program has handled what it was sent and waits for input.
void WaitUntilIdle(HWND window) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    win::UniqueHandle process(::OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, processId));
    // WaitForInputIdle waits until the process waits for input; the WM_NULL sent after it returns
    // only once the window's own thread has handled what was sent before it. Each wait is capped
    // at 5 s, and a timeout is not treated as an error.
    if (process) ::WaitForInputIdle(process.get(), 5000);
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
}

void BringToTopAndRepaint(HWND window) {
    ::SetForegroundWindow(window);
    ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // A new dialog takes its activation a little after it shows. Wine on an
    // Xvfb without a window manager may then still draw the caption
    // inactive; have it drawn as Windows shows the foreground window.
    if (PollUntil(Duration(3000), [&] { return Window(window).IsActive() && ::GetForegroundWindow() == window; })) {
        // WM_NCACTIVATE with TRUE has the frame and caption drawn in the active colours.
        DWORD_PTR ignored = 0;
        ::SendMessageTimeoutW(window, WM_NCACTIVATE, TRUE, 0, SMTO_NORMAL, 5000, &ignored);
    }
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    WaitUntilIdle(window);
}

}  // namespace

// The header is kept for SaveBmp; its positive height makes the DIB bottom-up, so the first stored
// row is the bottom screen line.
ScreenPicture::ScreenPicture(const RECT& area) {
    header_.biSize = sizeof header_;
    header_.biWidth = area.right - area.left;
    header_.biHeight = area.bottom - area.top;
    header_.biPlanes = 1;
    header_.biBitCount = 24;
    header_.biCompression = BI_RGB;

    ScreenDc screen;
    UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
    void* bits = nullptr;
    UniqueBitmap bitmap(
        ::CreateDIBSection(screen.get(), reinterpret_cast<BITMAPINFO*>(&header_), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!memory || !bitmap) throw DriverError("cannot make a bitmap for the screenshot");
    HGDIOBJ previous = ::SelectObject(memory.get(), bitmap.get());
    // CAPTUREBLT also copies layered windows; GdiFlush makes sure the copy has reached the DIB
    // bits before they are read below.
    const BOOL copied =
        ::BitBlt(memory.get(), 0, 0, Width(), Height(), screen.get(), area.left, area.top, SRCCOPY | CAPTUREBLT);
    ::GdiFlush();
    ::SelectObject(memory.get(), previous);
    if (!copied) throw DriverError("cannot copy the screen");

    const auto* begin = static_cast<const BYTE*>(bits);
    // Copies Stride() bytes for every row, padding included, so the bytes can later be written to
    // the file unchanged.
    pixels_.assign(begin, begin + Stride() * static_cast<size_t>(Height()));
    header_.biSizeImage = static_cast<DWORD>(pixels_.size());
}

COLORREF ScreenPicture::Pixel(int x, int y) const {
    // Rows are stored bottom-up, so for a picture 10 rows high y 0 reads stored row 9; each pixel
    // is three bytes in blue, green, red order.
    const BYTE* blueGreenRed = &pixels_[Stride() * static_cast<size_t>(Height() - 1 - y) + static_cast<size_t>(x) * 3];
    return RGB(blueGreenRed[2], blueGreenRed[1], blueGreenRed[0]);
}

void ScreenPicture::SaveBmp(const std::string& path) const {
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    // The pixels start right after the two headers; a 24-bit RGB bitmap has no colour table
    // between them.
    file.bfOffBits = sizeof file + sizeof header_;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels_.size());

    win::UniqueFile out(
        ::CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out) throw DriverError("cannot create " + path + " (error " + std::to_string(::GetLastError()) + ")");
    auto write = [&](const void* data, size_t size) {
        DWORD written = 0;
        if (!::WriteFile(out.get(), data, static_cast<DWORD>(size), &written, nullptr) || written != size) {
            throw DriverError("cannot write " + path);
        }
    };
    write(&file, sizeof file);
    write(&header_, sizeof header_);
    write(pixels_.data(), pixels_.size());
}

ImageSize SaveScreenshot(HWND window, const std::string& bmpPath, Duration settleTimeout) {
    // Raised first so the captured area shows this window rather than whatever overlapped it.
    if (window) BringToTopAndRepaint(window);
    const ScreenPicture picture = SettledScreenArea(AreaOf(window), settleTimeout);
    picture.SaveBmp(bmpPath);
    return {picture.Width(), picture.Height()};
}

ScreenPicture SettledScreenArea(const RECT& area, Duration settleTimeout) {
    // Each round sleeps 200 ms, takes a new picture and counts consecutive matches with the
    // previous one; two matches in a row end the wait. If settleTimeout passes first, the latest
    // picture is returned anyway.
    ScreenPicture last(area);
    int unchanged = 0;
    PollUntil(settleTimeout, [&] {
        ::Sleep(200);
        ScreenPicture next(area);
        unchanged = next == last ? unchanged + 1 : 0;
        last = std::move(next);
        return unchanged >= 2;
    });
    return last;
}

}  // namespace guidriver
