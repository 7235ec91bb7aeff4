/*
 * Reads and writes the bundle format: a header with magic, version, index size and data size, then
 * the index, then the payloads back to back. Numbers are little-endian and names carry a two-byte
 * length. Parse checks the sizes and every index entry before it gives out an image, which is why
 * Payload can slice the bytes without a check. BundleWriter collects entries and data, and its
 * Build must write the fields in the order in which Parse and ReadIndex read them.
 */
#include "platform/engine/bundle/BundleFormat.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// The largest length that fits the two bytes PutName writes.
constexpr size_t kMaxNameLength = std::numeric_limits<uint16_t>::max();

void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // Lowest byte first: 0x1234 in two bytes becomes 34 12. Bits above `bytes` are dropped
        // without notice, so callers choose a width that fits.
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

void PutName(std::string& out, std::string_view name) {
    PutLittleEndian(out, name.size(), 2);
    out.append(name);
}

// Reads the index block; every read is checked against the block's end.
class IndexReader {
public:
    IndexReader(std::string_view bytes) : m_Bytes(bytes) {}

    bool Number(uint64_t& value, int bytes) {
        // Subtracting cannot wrap, since m_Pos never passes the end. On failure neither the value
        // nor the position changes.
        if (m_Bytes.size() - m_Pos < static_cast<size_t>(bytes)) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i) {
            // The cast to uint8_t comes first because a negative char would otherwise be
            // sign-extended and set all the higher bits.
            value |= static_cast<uint64_t>(static_cast<uint8_t>(m_Bytes[m_Pos + i])) << (8 * i);
        }
        m_Pos += bytes;
        return true;
    }
    bool Name(std::string& name) {
        uint64_t length = 0;
        if (!Number(length, 2) || m_Bytes.size() - m_Pos < length) return false;
        name.assign(m_Bytes.substr(m_Pos, length));
        m_Pos += length;
        return true;
    }
    bool AtEnd() const { return m_Pos == m_Bytes.size(); }

private:
    std::string_view m_Bytes;
    size_t m_Pos = 0;
};

bool ReadIndex(std::string_view block, uint64_t dataSize, BundleIndex& index, std::string& error) {
    IndexReader reader(block);
    uint64_t count = 0;
    if (!reader.Name(index.name) || !reader.Number(count, 4)) {
        error = "the index is cut short";
        return false;
    }
    // The count is not used to reserve memory: one that is too large just ends at the first failed
    // read.
    for (uint64_t i = 0; i < count; ++i) {
        std::string dependency;
        if (!reader.Name(dependency)) {
            error = "the dependency list is cut short";
            return false;
        }
        index.dependencies.push_back(std::move(dependency));
    }
    if (!reader.Number(count, 4)) {
        error = "the index is cut short";
        return false;
    }
    for (uint64_t i = 0; i < count; ++i) {
        BundleAssetEntry entry;
        uint64_t kind = 0, width = 0, height = 0;
        if (!reader.Number(kind, 1) || !reader.Name(entry.name) || !reader.Number(entry.offset, 8) ||
            !reader.Number(entry.size, 8) || !reader.Number(width, 4) || !reader.Number(height, 4)) {
            error = "the asset index is cut short";
            return false;
        }
        // An empty name marks an unknown kind, so a new AssetKind needs its case in AssetKindName
        // before bundles using it can be read.
        if (AssetKindName(static_cast<AssetKind>(kind)).empty()) {
            error = fmt::format("asset '{0}' has the unknown kind {1}", entry.name, kind);
            return false;
        }
        // Compared in two steps because offset + size could overflow. With 100 data bytes, offset
        // 90 and size 20 fail as 20 > 10, while offset 100 with size 0 is allowed.
        if (entry.offset > dataSize || entry.size > dataSize - entry.offset) {
            error = fmt::format("asset '{0}' lies outside the data area", entry.name);
            return false;
        }
        entry.kind = static_cast<AssetKind>(kind);
        entry.width = static_cast<int32_t>(static_cast<uint32_t>(width));
        entry.height = static_cast<int32_t>(static_cast<uint32_t>(height));
        index.assets.push_back(std::move(entry));
    }
    // Leftover bytes are an error, so a field added in Build has to be read here as well.
    if (!reader.AtEnd()) {
        error = "the index is longer than its entries";
        return false;
    }
    return true;
}

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text: return "Text";
        case AssetKind::Bytes: return "Bytes";
        case AssetKind::ObjectTemplate: return "ObjectTemplate";
        case AssetKind::Texture: return "Texture";
        case AssetKind::Sprite: return "Sprite";
        case AssetKind::SoundBank: return "SoundBank";
        case AssetKind::Material: return "Material";
    }
    return {};
}

std::optional<BundleImage> BundleImage::Parse(std::string bytes, std::string& error) {
    // The size is tested first, so that memcmp and the header reads below stay inside the bytes.
    if (bytes.size() < BundleFormat::HeaderSize || std::memcmp(bytes.data(), BundleFormat::Magic, 4) != 0) {
        error = "not a bundle (no bundle header at this offset)";
        return std::nullopt;
    }
    IndexReader header(std::string_view(bytes).substr(4, BundleFormat::HeaderSize - 4));
    uint64_t version = 0, indexSize = 0, dataSize = 0;
    header.Number(version, 4);
    header.Number(indexSize, 4);
    header.Number(dataSize, 8);
    if (version != BundleFormat::Version) {
        error = fmt::format("unsupported bundle version {0}", version);
        return std::nullopt;
    }
    const uint64_t available = bytes.size() - BundleFormat::HeaderSize;
    // The two sizes must fill the rest exactly: with 100 bytes available and an index of 30, the
    // data must be 70. Bytes after the bundle are therefore refused, whereas bytes before it are
    // skipped through the offset.
    if (indexSize > available || dataSize != available - indexSize) {
        error = fmt::format("the bundle holds {0} bytes after its header, its header announces {1}", available,
                            indexSize + dataSize);
        return std::nullopt;
    }
    BundleImage image;
    // The index is parsed from a view into `bytes`, so this has to come before the move below; the
    // names are copied into the index.
    if (!ReadIndex(std::string_view(bytes).substr(BundleFormat::HeaderSize, indexSize), dataSize, image.m_Index,
                   error)) {
        return std::nullopt;
    }
    image.m_DataStart = BundleFormat::HeaderSize + indexSize;
    image.m_Bytes = std::move(bytes);
    return image;
}

std::optional<BundleImage> BundleImage::ReadFile(const std::string& path, uint64_t offset, std::string& error) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        error = "the file cannot be opened";
        return std::nullopt;
    }
    // The file was opened at its end, so the position is its size.
    const auto size = static_cast<uint64_t>(file.tellg());
    // Without this test, size - offset would wrap to a huge length.
    if (offset > size) {
        error = fmt::format("the offset {0} lies beyond the file's {1} bytes", offset, size);
        return std::nullopt;
    }
    std::string bytes(size - offset, '\0');
    file.seekg(static_cast<std::streamoff>(offset));
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "the file cannot be read";
        return std::nullopt;
    }
    return Parse(std::move(bytes), error);
}

std::span<const uint8_t> BundleImage::Payload(const BundleAssetEntry& entry) const {
    // A view into the image's own bytes, valid only as long as they are, and only for an entry of
    // this image's index.
    return {reinterpret_cast<const uint8_t*>(m_Bytes.data()) + m_DataStart + entry.offset, entry.size};
}

BundleWriter::BundleWriter(std::string bundleName) {
    if (bundleName.size() > kMaxNameLength) throw std::invalid_argument("bundle name too long");
    m_Index.name = std::move(bundleName);
}

void BundleWriter::AddDependency(std::string bundleName) {
    if (bundleName.size() > kMaxNameLength) throw std::invalid_argument("dependency name too long");
    m_Index.dependencies.push_back(std::move(bundleName));
}

void BundleWriter::AddAsset(AssetKind kind, std::string name, std::string_view payload, int32_t width, int32_t height) {
    if (name.size() > kMaxNameLength) throw std::invalid_argument("asset name too long: " + name);
    // Only the pair of kind and name must be unique, so a texture and a sprite may share a name.
    const bool taken = std::any_of(m_Index.assets.begin(), m_Index.assets.end(),
                                   [&](const BundleAssetEntry& e) { return e.kind == kind && e.name == name; });
    if (taken) {
        throw std::invalid_argument(fmt::format("asset '{0}' of kind {1} added twice", name, AssetKindName(kind)));
    }
    // The offset is the data size before the append: after a first payload of 10 bytes, the second
    // entry starts at 10.
    m_Index.assets.push_back({kind, std::move(name), m_Data.size(), payload.size(), width, height});
    m_Data.append(payload);
}

std::string BundleWriter::Build(uint32_t prefixSize) const {
    // Built separately because the header in front of it states its size.
    std::string index;
    PutName(index, m_Index.name);
    PutLittleEndian(index, m_Index.dependencies.size(), 4);
    for (const auto& dependency : m_Index.dependencies) PutName(index, dependency);
    PutLittleEndian(index, m_Index.assets.size(), 4);
    for (const auto& entry : m_Index.assets) {
        PutLittleEndian(index, static_cast<uint8_t>(entry.kind), 1);
        PutName(index, entry.name);
        PutLittleEndian(index, entry.offset, 8);
        PutLittleEndian(index, entry.size, 8);
        PutLittleEndian(index, static_cast<uint32_t>(entry.width), 4);
        PutLittleEndian(index, static_cast<uint32_t>(entry.height), 4);
    }
    // Whoever opens the result passes the prefix size as the offset. Entry offsets do not change
    // with it, as they count from the start of the data area.
    std::string out(prefixSize, '\0');
    out.append(BundleFormat::Magic, 4);
    PutLittleEndian(out, BundleFormat::Version, 4);
    PutLittleEndian(out, index.size(), 4);
    PutLittleEndian(out, m_Data.size(), 8);
    out += index;
    out += m_Data;
    return out;
}

bool BundleWriter::WriteFile(const std::string& path, uint32_t prefixSize) const {
    const std::string bytes = Build(prefixSize);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The flush is part of the result, so an error that appears only when buffered bytes are
    // written out gives false too, as does a file that could not be opened.
    return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
}

}  // namespace engine
