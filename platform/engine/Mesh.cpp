#include "platform/engine/Mesh.h"

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<MeshFilter>("MeshFilter");
    return true;
}();

}  // namespace

void Mesh::Clear() {
    m_Vertices.clear();
    m_Triangles.clear();
    m_UV.clear();
}

}  // namespace engine
