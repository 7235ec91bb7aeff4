#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The bundle file format (docs/bundle-format.md): an optional prefix of any bytes,
// then a header, an index of the assets by name and kind with the bundle's own
// name and the names of the bundles it depends on, then the asset payloads.
// Every number is little-endian; every offset counts from the header's first byte,
// so a bundle reads the same whatever prefix stands before it.
namespace engine {

enum class AssetKind : uint8_t {
    Text = 1,
    Bytes = 2,
    ObjectTemplate = 3,
    Texture = 4,
    Sprite = 5,
    SoundBank = 6,
    Material = 7,
};

// The kind's name as the docs and error texts write it ("Text", "Sprite", ...).
std::string_view AssetKindName(AssetKind kind);

struct BundleAssetEntry {
    AssetKind kind = AssetKind::Bytes;
    std::string name;
    uint64_t offset = 0;  // from the start of the data area
    uint64_t size = 0;
    // Pixel size of textures and sprites; 0 for every other kind.
    int32_t width = 0;
    int32_t height = 0;
};

struct BundleIndex {
    std::string name;
    std::vector<std::string> dependencies;
    std::vector<BundleAssetEntry> assets;
};

struct BundleFormat {
    static constexpr char Magic[4] = {'G', 'B', 'N', 'D'};
    static constexpr uint32_t Version = 1;
    // magic, version, index size (u32), data size (u64).
    static constexpr size_t HeaderSize = 4 + 4 + 4 + 8;
    // The extension of the bundle files the content build writes.
    static constexpr std::string_view FileExtension = ".ab";
};

// A bundle read into memory: its index and the data area the entries point into.
class BundleImage {
public:
    // Parses the bytes of a bundle (from its header on). Every length and offset is
    // checked against the bytes present; on failure `error` says what is wrong.
    static std::optional<BundleImage> Parse(std::string bytes, std::string& error);
    // Reads the file from byte `offset` on and parses it.
    static std::optional<BundleImage> ReadFile(const std::string& path, uint64_t offset, std::string& error);

    const BundleIndex& index() const { return m_Index; }
    std::span<const uint8_t> Payload(const BundleAssetEntry& entry) const;

private:
    BundleIndex m_Index;
    std::string m_Bytes;
    size_t m_DataStart = 0;
};

// Builds a bundle file. Asset names are unique per kind; a name used twice for the
// same kind, or a name longer than 65535 bytes, is refused with std::invalid_argument.
class BundleWriter {
public:
    explicit BundleWriter(std::string bundleName);

    void AddDependency(std::string bundleName);
    void AddAsset(AssetKind kind, std::string name, std::string_view payload, int32_t width = 0, int32_t height = 0);

    // The bundle's bytes behind `prefixSize` filler bytes.
    std::string Build(uint32_t prefixSize = 0) const;
    // Writes Build(prefixSize) to the file, replacing it; false when it cannot be written.
    bool WriteFile(const std::string& path, uint32_t prefixSize = 0) const;

private:
    BundleIndex m_Index;
    std::string m_Data;
};

}  // namespace engine
