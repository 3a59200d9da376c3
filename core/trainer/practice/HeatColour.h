// The colour of a cell of the progress picture: red for a cell never answered
// right, green for one always answered right, through yellow at half and
// half, so that the middle stays bright instead of turning brown; grey for a
// cell never asked. The counts themselves are shown on request, for readers
// who cannot tell red from green.
#pragma once

#include <cstdint>

struct HeatRgb {
    std::uint8_t red, green, blue;
    friend bool operator==(const HeatRgb&, const HeatRgb&) = default;
};

inline constexpr HeatRgb kHeatNone{192, 192, 192};
inline constexpr HeatRgb kHeatWrong{215, 48, 39};
inline constexpr HeatRgb kHeatHalf{250, 210, 60};
inline constexpr HeatRgb kHeatRight{26, 152, 80};

HeatRgb HeatColour(std::uint64_t right, std::uint64_t wrong);
