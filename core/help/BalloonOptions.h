// The options of a help balloon: how it closes and whether it fades. They
// live apart from the window class so that the window-free help code can name
// them. A set of options is a BalloonOptions value, made with |:
//
//     BalloonOption::NoAnimation | BalloonOption::CloseOnRButtonUp
#pragma once

#include <cstdint>

enum class BalloonOption : std::uint8_t {
    // Closes when the right button is released over any window of the
    // program; the balloon takes the mouse as it opens, so the release
    // reaches it wherever the cursor is.
    CloseOnRButtonUp = 1 << 0,
    // Closes when the cursor is more than the hover distance (3 pixels, on
    // either axis) from where it was when the balloon opened.
    CloseOnMouseMove = 1 << 1,
    // The first close request only starts the timeout and ends the mouse's
    // close triggers; the balloon closes when the timeout runs out.
    DelayClose = 1 << 2,
    // Neither fades in nor fades out.
    NoAnimation = 1 << 3,
};

class BalloonOptions {
public:
    constexpr BalloonOptions() = default;
    constexpr BalloonOptions(BalloonOption option) : m_bits(Bits(option)) {}

    constexpr bool Has(BalloonOption option) const { return (m_bits & Bits(option)) != 0; }
    constexpr BalloonOptions operator|(BalloonOptions other) const { return FromBits(m_bits | other.m_bits); }
    constexpr BalloonOptions& operator|=(BalloonOptions other) { return *this = *this | other; }
    // These options with those of `other` taken away.
    constexpr BalloonOptions Without(BalloonOptions other) const { return FromBits(m_bits & ~other.m_bits); }
    friend constexpr bool operator==(BalloonOptions, BalloonOptions) = default;

private:
    static constexpr std::uint8_t Bits(BalloonOption option) { return static_cast<std::uint8_t>(option); }
    static constexpr BalloonOptions FromBits(unsigned bits)
    {
        BalloonOptions options;
        options.m_bits = static_cast<std::uint8_t>(bits);
        return options;
    }

    std::uint8_t m_bits = 0;
};

constexpr BalloonOptions operator|(BalloonOption a, BalloonOption b)
{
    return BalloonOptions(a) | b;
}
