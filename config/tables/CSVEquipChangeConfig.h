/*
 * Defines reform models of equipment and the level bands that tie a model to its cards. The row
 * keeps CardId as text, and loading turns it into ModelCardInfo values held in a static index
 * beside the group index. Callers read both through the static getters, which give null for an
 * unknown key.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// CardId is a plain text column because it nests two separators, ";" between bands and "#" inside
// one. ReformGroup and ModelID are the keys of the two indexes.
#define CSVEquipChangeConfig_COLUMNS(C, K) \
    C(i, ID)                               \
    C(i, ReformGroup)                      \
    C(i, ModelName)                        \
    C(i, ModelText)                        \
    C(fList, InitialNum)                   \
    C(fList, NumEffect)                    \
    C(s, ModelIcon)                        \
    C(i, Type)                             \
    C(s, DevelopCost)                      \
    C(i, ModelID)                          \
    C(iList, NextModel)                    \
    C(iList, LastModel)                    \
    C(iList, LastModelLevel)               \
    C(i, MaxLevel)                         \
    C(s, CardId)                           \
    C(i, EquipPower1)                      \
    C(i, EquipPower2)                      \
    C(i, EquipPower3)                      \
    C(i, EquipPower4)                      \
    C(i, EquipPower5)                      \
    C(i, EquipPower6)                      \
    C(i, EquipPower7)                      \
    C(iList, EquipAttackPower)             \
    C(iList, EquipDefensePower)

// One reform model of an equipment.
class CSVEquipChangeConfig : public ConfigTable<CSVEquipChangeConfig> {
    CSV_TABLE(CSVEquipChangeConfig)

public:
    // One level band of a model's cards, from its "CardId" cell.
    class ModelCardInfo {
    public:
        // The order matches the cell's parts, first level, last level, card; all three are
        // int32_t, so swapped arguments would still compile.
        ModelCardInfo(int32_t minLevel, int32_t maxLevel, int32_t cardId)
            : m_MinLevel(minLevel), m_MaxLevel(maxLevel), m_CardId(cardId) {}
        int32_t MinLevel() const { return m_MinLevel; }
        int32_t MaxLevel() const { return m_MaxLevel; }
        int32_t CardId() const { return m_CardId; }
        // Two bands are equal only when both levels and the card match.
        bool operator==(const ModelCardInfo&) const = default;

    private:
        int32_t m_MinLevel;
        int32_t m_MaxLevel;
        int32_t m_CardId;
    };
    using ModelCardInfoList = std::shared_ptr<std::vector<ModelCardInfo>>;

    // The stored list of the group, or null.
    static ListPtr GetConfigsByReformGroupId(int32_t reformGroupId);
    // The stored bands of the model, or null.
    static ModelCardInfoList GetModelCardInfosByModelId(int32_t modelId);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
    // Does the filing for CustomProcess and fills both dictionaries, so a new index over these
    // rows belongs here and in CustomClear.
    static void Add2Dict(const Ptr& row);

    // Reform group to its rows, in load order.
    static inline Dictionary<int32_t, ListPtr> m_EquipChangeGroupDict;
    // Model id to its bands, in the order of the cell and not sorted by level.
    static inline Dictionary<int32_t, ModelCardInfoList> m_ModelCardInfoDict;
};

}  // namespace game::CSV
