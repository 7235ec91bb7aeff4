#pragma once

// The two percent forms of the top HUD bars, both in single precision as the bars keep
// their maxima: the refresh form when a target is first shown (the whole percent,
// floor(r x 100)) and the change form on each hp or shield event (one decimal,
// ceil(r x 1000) / 10, in the shortest float text: "45.3%", "100%").

#include <string>

namespace UI {

struct HudPercent {
    float fill = 0.0f;
    std::string text;
};

// r = max(current / maximum, 0).
HudPercent RefreshPercent(float current, float maximum);
// r = max(value, 0) / maximum.
HudPercent ChangePercent(float value, float maximum);

}  // namespace UI
