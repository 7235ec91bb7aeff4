/*
 * Turns a number into glyph quads on one reusable mesh. ShowFlyWord splits the number into digits,
 * picks the prepared shape for that glyph count and asks it for the texture coordinates of those
 * digits. The mesh is created on first use, and the last shape written is remembered so that words
 * of equal length can skip the quads. RefreshMesh writes caller-supplied geometry into the same
 * mesh and so has to forget that shape.
 */
#include "battle/view/DamageFlyWord.h"

#include <fmt/format.h>

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/WordMeshData.h"
#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::DamageFlyWord;

// Initialising this constant runs the registration during static initialisation, before templates
// can ask for the component by name.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<DamageFlyWord>("DamageFlyWord");
    return true;
}();

constexpr int32_t kSortingOrder = 20;

}  // namespace

void DamageFlyWord::ShowFlyWord(int32_t num, int32_t type, bool isHasAdd) {
    HOTFIX_HOOK(Method::ShowFlyWord, void, this, num, type, isHasAdd);
    if (engine::MeshRenderer* renderer = m_MeshRenderer.get()) {
        renderer->SetSortingOrder(kSortingOrder);
    }
    m_IntSeparation.Init(num);
    // The plus takes a glyph of its own: 1234 with a plus has 4 + 1 = 5 glyphs and uses shapes[4].
    const int32_t glyphs = m_IntSeparation.Length() + (isHasAdd ? 1 : 0);
    std::vector<WordMeshData>& shapes = WordMeshData::WordMeshDatas();
    if (glyphs > static_cast<int32_t>(shapes.size())) {
        Log::err(fmt::format("DamageFlyWord: {0} has more digits than a word can show", num));
        if (engine::Mesh* mesh = Mesh()) {
            mesh->Clear();
        }
        // With the shape forgotten, the next word writes its quads again into the emptied mesh.
        m_MeshShape = nullptr;
        return;
    }
    WordMeshData& shape = shapes[static_cast<size_t>(glyphs - 1)];
    const std::vector<engine::Vector2>* uv = shape.GetUV(m_IntSeparation, type, isHasAdd);
    engine::Mesh* mesh = Mesh();
    if (mesh == nullptr) {
        return;
    }
    // The quads of a glyph count never change: a word of as many glyphs as the last one on
    // this mesh rewrites only the coordinates (a number is shown at every hit).
    if (mesh != m_ShapedMesh || &shape != m_MeshShape || mesh->vertices().size() != shape.GetVertices().size() ||
        mesh->triangles().size() != shape.GetTriangles().size()) {
        mesh->Clear();
        mesh->SetVertices(shape.GetVertices());
        mesh->SetTriangles(shape.GetTriangles());
        m_ShapedMesh = mesh;
        m_MeshShape = &shape;
    }
    if (uv != nullptr) {
        mesh->SetUV(*uv);
    } else {
        // The quads may be kept from the previous word, so its coordinates are removed rather than
        // left showing the old number.
        mesh->SetUV({});
    }
}

void DamageFlyWord::RefreshMesh(const std::vector<engine::Vector3>& vertices, const std::vector<int32_t>& triangles,
                                const std::vector<engine::Vector2>* uv) {
    engine::Mesh* mesh = Mesh();
    if (mesh == nullptr) {
        return;
    }
    // The caller's quads can have the same counts as a prepared shape, which the size tests in
    // ShowFlyWord would not notice; a null shape forces the rewrite.
    m_MeshShape = nullptr;
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    if (uv != nullptr) {
        mesh->SetUV(*uv);
    }
}

// Creates the mesh on first use and hands its ownership to the filter. Null means there is no
// filter, which is logged here, so callers just stop.
engine::Mesh* DamageFlyWord::Mesh() {
    engine::MeshFilter* filter = m_MeshFilter.get();
    if (filter == nullptr) {
        Log::err("DamageFlyWord: " + name() + " has no mesh filter");
        return nullptr;
    }
    if (filter->mesh() == nullptr) {
        auto mesh = std::make_unique<engine::Mesh>();
        mesh->MarkDynamic();
        filter->SetMesh(std::move(mesh));
    }
    return filter->mesh();
}

void DamageFlyWord::SetMeshParts(engine::MeshFilter* meshFilter, engine::MeshRenderer* meshRenderer) {
    m_MeshFilter = meshFilter;
    m_MeshRenderer = meshRenderer;
}

void DamageFlyWord::ReadFields(const engine::FieldReader& fields) {
    // A field absent from the data leaves the reference as it was.
    if (fields.Has("m_MeshFilter")) m_MeshFilter = fields.ComponentField<engine::MeshFilter>("m_MeshFilter");
    if (fields.Has("m_MeshRenderer")) m_MeshRenderer = fields.ComponentField<engine::MeshRenderer>("m_MeshRenderer");
}

}  // namespace game
