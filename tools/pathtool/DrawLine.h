#pragma once

// A development tool that computes a plane curve, draws it one point per frame on a line
// renderer with a marker at its tip and writes its points to a text file. A left or right
// click recomputes the curve, rewrites the file and restarts the drawing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/math/Vector3.h"

namespace DrawLine {

class DrawLine : public engine::Behaviour {
public:
    int32_t pointCount = 300;
    bool counterclockwise = true;
    engine::LineRenderer* lineRenderer = nullptr;
    std::vector<engine::Vector3> spiralPointList;
    engine::GameObject* sphere = nullptr;
    int32_t index = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Fills spiralPointList and gives the line renderer as many points.
    virtual void DrawLines() = 0;
    // Replaces the file FilePath() with one "x,y" line per point.
    void Write() const;
    // The data folder's "DrawLine.<class>.txt".
    std::string FilePath() const;

    // Fixed point with two decimals and a '.': the value's 7 significant digits rounded
    // half away from zero; a value that rounds to zero carries no sign.
    static std::string FormatF2(float value);

protected:
    virtual std::string_view ClassName() const = 0;
    // Gives the line renderer as many points as the list holds.
    void Publish();
};

}  // namespace DrawLine
