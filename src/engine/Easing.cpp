/*
 * The curves are built from their "in" forms, except the bounce, whose "out" form is the base;
 * mirroring turns one into the other.
 */
#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace ironshoal::ease {
namespace {

double mirrored(Easing curve, double t) {
    return 1 - curve(1 - t);
}

double inAndOut(Easing curveIn, double t) {
    return t < 0.5 ? curveIn(2 * t) / 2 : 0.5 + mirrored(curveIn, 2 * t - 1) / 2;
}

} // namespace

double linear(double t) {
    return t;
}

double sineIn(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

double sineOut(double t) {
    return mirrored(sineIn, t);
}

double sineInOut(double t) {
    return inAndOut(sineIn, t);
}

double exponentialIn(double t) {
    constexpr double GROWTH = 1024;
    // Taking off 1 and dividing by the rest pins the ends to exactly 0 and 1.
    return (std::pow(GROWTH, t) - 1) / (GROWTH - 1);
}

double exponentialOut(double t) {
    return mirrored(exponentialIn, t);
}

double exponentialInOut(double t) {
    return inAndOut(exponentialIn, t);
}

double backIn(double t) {
    // Draws back by a tenth of the way.
    constexpr double PULL = 1.7;
    return t * t * (t + PULL * (t - 1));
}

double backOut(double t) {
    return mirrored(backIn, t);
}

double backInOut(double t) {
    return inAndOut(backIn, t);
}

double bounceIn(double t) {
    return mirrored(bounceOut, t);
}

double bounceOut(double t) {
    // One fall and three hops, each at half the speed of the last, timed in falls.
    constexpr double WHOLE_TIME = 1 + 1 + 0.5 + 0.25;
    // The added 1 starts at the top of a hop, so only its fall is seen. At `t` = 1 time is 3.75,
    // less 2, 1 and 0.5 leaves 0.25, a landing that gives 1.
    double time = t * WHOLE_TIME + 1;
    double halfHop = 1;
    for (; time > 2 * halfHop && halfHop > 0.125; halfHop /= 2) {
        time -= 2 * halfHop;
    }
    return 1 - time * (2 * halfHop - time);
}

} // namespace ironshoal::ease
