#pragma once

#include <QRgb>

// Colours the pictures share beyond the sixteen standard ones.
namespace colours {
inline constexpr QRgb kOutlineBlue = 0xFF333399; // 51, 51, 153
inline constexpr QRgb kMediumBlue = 0xFF0000CD; // 0, 0, 205
inline constexpr QRgb kLightGrey = 0xFFCCCCCC; // 204, 204, 204
} // namespace colours

// Linear blend of a and b; t in [0, 1].
QRgb Blend(QRgb a, QRgb b, double t);
