/// Curves that turn the share of an action's time into the share of its way.
#pragma once

namespace ironshoal {

using Easing = double (*)(double);

namespace ease {

double linear(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double exponentialIn(double t);
double exponentialOut(double t);
double exponentialInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double bounceIn(double t);
double bounceOut(double t);

} // namespace ease
} // namespace ironshoal
