#include "platform/engine/ui/Image.h"

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<Image>("Image");
    return true;
}();

}  // namespace

void Image::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    if (fields.Has("sprite")) SetSprite(fields.AssetField<Sprite>("sprite"));
}

}  // namespace engine
