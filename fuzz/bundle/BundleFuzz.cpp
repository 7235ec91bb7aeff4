// libFuzzer target: the bundle format reader on arbitrary bytes. Every payload of
// a bundle that parses is read through, and the bundle written again from its index
// and payloads must parse to the same index.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/engine/bundle/BundleFormat.h"

namespace {

bool SameIndex(const engine::BundleIndex& a, const engine::BundleIndex& b) {
    if (a.name != b.name || a.dependencies != b.dependencies || a.assets.size() != b.assets.size()) return false;
    for (size_t i = 0; i < a.assets.size(); ++i) {
        const auto& x = a.assets[i];
        const auto& y = b.assets[i];
        if (x.kind != y.kind || x.name != y.name || x.size != y.size || x.width != y.width || x.height != y.height)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto image = engine::BundleImage::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!image) {
        if (error.empty()) std::abort();
        return 0;
    }
    engine::BundleWriter writer(image->index().name);
    uint8_t sum = 0;
    try {
        for (const std::string& dependency : image->index().dependencies) writer.AddDependency(dependency);
        for (const engine::BundleAssetEntry& entry : image->index().assets) {
            const auto payload = image->Payload(entry);
            for (uint8_t byte : payload) sum ^= byte;
            writer.AddAsset(entry.kind, entry.name,
                            std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()),
                            entry.width, entry.height);
        }
    } catch (const std::invalid_argument&) {
        return sum;  // a name twice for one kind: readable, but no bundle the writer makes
    }
    const auto again = engine::BundleImage::Parse(writer.Build(), error);
    if (!again || !SameIndex(again->index(), image->index())) std::abort();
    return 0;
}
