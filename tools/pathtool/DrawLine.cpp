/*
 * Plays a computed curve back one point per frame and saves it as text. A mouse press seen by
 * Update rewinds index, lets the derived class refill the point list through DrawLines and writes
 * the file. Update then advances index through the list, starting in that same frame, and rests at
 * its end until the next press. The marker lives from OnEnable to OnDisable, and both it and the
 * line renderer may be null.
 */
#include "tools/pathtool/DrawLine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"

namespace DrawLine {

void DrawLine::Start() { engine::Application::SetTargetFrameRate(60); }

void DrawLine::OnEnable() {
    sphere = engine::GameObject::Create("Sphere");
    sphere->transform()->SetParent(transform(), true);
}

void DrawLine::OnDisable() {
    engine::Object::Destroy(sphere);
    sphere = nullptr;
}

void DrawLine::Update() {
    if (engine::Input::GetMouseButtonDown(1) || engine::Input::GetMouseButtonDown(0)) {
        index = 0;
        // Drops the old line first; DrawLines then sets the new count through Publish, so the
        // reverse order would leave the renderer with no positions.
        if (lineRenderer != nullptr) lineRenderer->SetPositionCount(0);
        DrawLines();
        Write();
    }
    if (index < static_cast<int32_t>(spiralPointList.size())) {
        const engine::Vector3 point = spiralPointList[static_cast<size_t>(index)];
        if (sphere != nullptr) sphere->transform()->SetPosition(point);
        if (lineRenderer != nullptr) lineRenderer->SetPosition(index, point);
        ++index;
    }
}

void DrawLine::Publish() {
    if (lineRenderer != nullptr) lineRenderer->SetPositionCount(static_cast<int32_t>(spiralPointList.size()));
}

std::string DrawLine::FilePath() const {
    return (std::filesystem::path(engine::Application::dataPath()) / ("DrawLine." + std::string(ClassName()) + ".txt"))
        .string();
}

void DrawLine::Write() const {
    const std::string path = FilePath();
    std::error_code error;
    // The error is ignored because having no earlier file is a normal case.
    std::filesystem::remove(path, error);
    std::ofstream file(path, std::ios::trunc);
    for (const engine::Vector3& point : spiralPointList) file << FormatF2(point.x) << ',' << FormatF2(point.y) << '\n';
    // A stream stays in its failed state, so this one test covers a failed open as well as a
    // failed write.
    if (!file) engine::Debug::LogError("路径文件写入失败: " + path);
}

std::string DrawLine::FormatF2(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    // The seven significant digits D and the exponent E: |value| = D x 10^(E - 6).
    char text[32];
    // Rounding starts from these seven digits, not the exact binary value. 1.005f is stored as
    // slightly less than 1.005, but prints as 1.005000e+00: D = 1005000, E = 0, and 1005000 /
    // 10000 leaves 100 and a half, giving 1.01.
    std::snprintf(text, sizeof text, "%.6e", std::fabs(static_cast<double>(value)));
    int64_t digits = 0;
    const char* cursor = text;
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor != '.') digits = digits * 10 + (*cursor - '0');
    }
    const int exponent = std::atoi(cursor + 1);
    // Hundredths: D x 10^(E - 4), rounded half away from zero.
    const int shift = exponent - 4;
    __int128 hundredths = digits;
    if (shift >= 0) {
        for (int i = 0; i < shift; ++i) hundredths *= 10;
    } else if (shift < -7) {
        // D is below 10^7, so from a shift of -8 on it is less than a tenth of a hundredth. A
        // shift of -7 can still round up: 0.005 has D = 5000000 and becomes 0.01.
        hundredths = 0;
    } else {
        int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        hundredths = digits / divisor + ((digits % divisor) * 2 >= divisor ? 1 : 0);
    }
    std::string whole;
    __int128 units = hundredths / 100;
    // Runs at least once, so a value below 1 still gets its leading 0.
    do {
        whole.insert(whole.begin(), static_cast<char>('0' + static_cast<int>(units % 10)));
        units /= 10;
    } while (units > 0);
    const int cents = static_cast<int>(hundredths % 100);
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02d", cents);
    // Testing the rounded amount, not the value, is what turns -0.001 into 0.00.
    return (value < 0 && hundredths != 0 ? "-" : "") + whole + "." + fraction;
}

}  // namespace DrawLine
