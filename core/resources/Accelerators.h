// Accelerator tables as data: a key with its modifiers and the command it
// sends. Keys are virtual-key codes (letters by their capital, 'N').
#pragma once

#include <cstdint>
#include <span>

enum VirtualKey : int {
    VK_BACK = 0x08,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,  // Alt
    VK_ESCAPE = 0x1B,
    VK_LEFT = 0x25,
    VK_RIGHT = 0x27,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F6 = 0x75,
};

enum AccelFlags : std::uint8_t {
    FSHIFT = 0x04,
    FCONTROL = 0x08,
    FALT = 0x10,
};

struct Accelerator {
    std::uint8_t modifiers;  // FSHIFT | FCONTROL | FALT, all must match exactly
    int key;                 // virtual-key code
    int command;
};

// The table with this number; empty when there is none.
std::span<const Accelerator> FindAcceleratorTable(int id);

// The command of `key` pressed with exactly `modifiers`, or 0.
int TranslateAccelerator(std::span<const Accelerator> table, int key, std::uint8_t modifiers);
