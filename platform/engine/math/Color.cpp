/*
 * Converts colours between RGB and hue, saturation and value, with hue counted in six sectors from
 * red; alpha is ignored on the way in and set to 1 on the way out.
 */
#include "platform/engine/math/Color.h"

namespace engine {

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float maxChannel = rgb.maxColorComponent();
    float minChannel = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    float delta = maxChannel - minChannel;
    v = maxChannel;
    // Equal channels have no hue, and leaving here also keeps black from dividing by a zero
    // maximum.
    if (delta == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / maxChannel;
    float sector;
    if (maxChannel == rgb.r) {
        sector = (rgb.g - rgb.b) / delta;
    } else if (maxChannel == rgb.g) {
        sector = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        sector = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h = sector / 6.0f;
    // Red with more blue than green gives a negative sector: magenta (1, 0, 1) has sector -1, so h
    // is -1/6 and wraps to 5/6.
    if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s == 0.0f) return {v, v, v, 1.0f};
    float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    int32_t sector = Mathf::FloorToInt(scaled);
    float f = scaled - (float)sector;
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // A tiny negative hue can round up to exactly 1 in Repeat, giving sector 6; the modulo brings
    // it back to case 0, red.
    switch (sector % 6) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

}  // namespace engine
