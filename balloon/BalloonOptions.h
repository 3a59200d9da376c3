// The option bits and layout constants of a help balloon. They live apart from
// the window class so that the window-free help code can name them; the window
// class (CBalloonHelpWnd) inherits them, so both spellings work:
//
//     CBalloonHelpWnd::NoAnimation | CBalloonHelpWnd::CloseOnRButtonUp   // 0xC004
#pragma once

#include <cstdint>

struct BalloonOptions {
    // Close triggers: a button released or pressed over any window of the
    // program, the cursor leaving the hover square, any key going down.
    static constexpr std::uint32_t CloseOnLButtonUp = 0x0001;
    static constexpr std::uint32_t CloseOnMButtonUp = 0x0002;
    static constexpr std::uint32_t CloseOnRButtonUp = 0x0004;
    static constexpr std::uint32_t CloseOnLButtonDown = 0x0008;
    static constexpr std::uint32_t CloseOnMButtonDown = 0x0010;
    static constexpr std::uint32_t CloseOnRButtonDown = 0x0020;
    static constexpr std::uint32_t CloseOnMouseMove = 0x0040;
    static constexpr std::uint32_t CloseOnKeyDown = 0x0080;
    static constexpr std::uint32_t CloseOnAnyMouse = 0x007F;
    // The first close request only starts the timeout; the balloon closes when
    // it runs out.
    static constexpr std::uint32_t DelayClose = 0x0100;
    static constexpr std::uint32_t DeleteOnDestroy = 0x0200;
    static constexpr std::uint32_t ShowCloseButton = 0x0400;
    static constexpr std::uint32_t RaisedEdge = 0x0800;
    static constexpr std::uint32_t Topmost = 0x1000;
    static constexpr std::uint32_t NoDropShadow = 0x2000;
    static constexpr std::uint32_t NoFadeIn = 0x4000;
    static constexpr std::uint32_t NoFadeOut = 0x8000;
    static constexpr std::uint32_t NoAnimation = 0xC000;

    // Height of the tail band and the margin around the client area, pixels.
    static constexpr std::int32_t TailHeight = 20;
    static constexpr std::int32_t Margin = 8;
};
