#pragma once

#include <functional>
#include <map>
#include <string>

namespace kestrin {

/// Maps the fraction of a tween's time that has passed to the fraction of the way that is done.
using Ease = std::function<double(double)>;
using EaseTable = std::map<std::string, Ease, std::less<>>;

namespace ease {

using Curve = double(double);

Curve linear;
Curve backIn, backInOut, backOut;
Curve bounceIn, bounceInOut, bounceOut;
Curve circIn, circInOut, circOut;
Curve cubicIn, cubicInOut, cubicOut;
Curve elasticIn, elasticInOut, elasticOut;
Curve expoIn, expoInOut, expoOut;
Curve quadIn, quadInOut, quadOut;
Curve quartIn, quartInOut, quartOut;
Curve quintIn, quintInOut, quintOut;
Curve sineIn, sineInOut, sineOut;

/// Every curve under the name that layouts use, such as "Quad.easeOut".
EaseTable standardCurves();

} // namespace ease

} // namespace kestrin
