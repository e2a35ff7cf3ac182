#pragma once
// Canvas gradients: linear between two points, radial between two circles, colour stops at 0..1.
// Coordinates are in the user space of the fill or stroke that uses them.

#include <string_view>
#include <vector>

#include <QBrush>
#include <QColor>

namespace kalidora {

class Gradient {
public:
    static Gradient linear(double x0, double y0, double x1, double y1);
    static Gradient radial(double x0, double y0, double r0, double x1, double y1, double r1);

    // False (and nothing added) when the offset lies outside 0..1 or the colour text is not a colour.
    bool addColorStop(double offset, std::string_view colour);
    bool addColorStop(double offset, const char* colour) {
        return addColorStop(offset, std::string_view(colour));
    }
    bool addColorStop(double offset, const std::string& colour) {
        return addColorStop(offset, std::string_view(colour));
    }
    bool addColorStop(double offset, const QColor& colour);

    // The brush for Qt; transparent while the gradient has no stops or no extent, as a canvas paints.
    QBrush brush() const;

private:
    enum class Kind { Linear, Radial };
    Kind kind_ = Kind::Linear;
    double x0_ = 0, y0_ = 0, r0_ = 0, x1_ = 0, y1_ = 0, r1_ = 0;
    std::vector<std::pair<double, QColor>> stops_;
};

} // namespace kalidora
