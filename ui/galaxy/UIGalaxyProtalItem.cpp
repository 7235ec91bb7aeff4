/*
 * Fills one list cell that can stand for seven kinds of galaxy object. A setter stores the record,
 * the kind, the ids and the coordinates without touching a widget; RefreshShow then blanks the
 * cell and lets m_itemType choose the method that fills it. InitCom must have bound the nodes
 * before that. A tap posts the stored values as an event, and OnRefreshSelectShow switches the
 * selection frame by index. Setters leave the records of other kinds in place, so m_itemType alone
 * decides which record is read. Only a mine keeps changing after a refresh, through the countdown
 * that Update drives.
 */
#include "ui/galaxy/UIGalaxyProtalItem.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/tables/CSVFactionTypeConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyPlanetConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "config/tables/CSVStellarWarfareConfig.h"
#include "config/tables/CSVUnionFlag.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/pool/IServerClock.h"
#include "core/ui/GameTools.h"
#include "core/util/DateTime.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "galaxy/objects/GalaxyPortal.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/Task.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/galaxy/GalaxyCells.h"
#include "ui/galaxy/UniverseScreensMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UIGalaxyProtalItem;
using game::GalaxyItemType;
namespace CSV = game::CSV;

constexpr std::int64_t kHourMs = 3600000;
constexpr std::int64_t kDayMs = 24 * kHourMs;
// Counted in frames and not in time: about one second at 60 frames per second, two at 30.
constexpr std::int32_t kRefreshFrames = 60;

void Load(const engine::Ref<engine::Image>& image, const std::string& path) {
    // The load is started and not awaited, so the sprite changes some time after the text. An
    // empty path starts nothing.
    if (image && !path.empty()) tasks::Forget(LoadSpriteInto(image, path));
}

// Meant for labels that RefreshShow has hidden; SetText below changes the words but not the
// visibility.
void ShowText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (!label) return;
    label->SetText(text);
    SetShown(label, true);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Days from 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of a year.
    y -= m <= 2 ? 1 : 0;
    // An era is 400 years, or 146097 days. The -399 makes the division round down for negative
    // years, which keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the year with 1 March as 0. The term with 153 gives the days before a month: for
    // April the shifted month is 1, and (153 + 2) / 5 = 31.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 1 March of year 0 to 1970-01-01. For that day itself era
    // is 4 and doe is 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// Wall-clock time and not UTC, so it may only be compared with other results of LocalMilliseconds,
// as RefreshTime does with mRefreshTime.
std::int64_t NowLocalMs() {
    const game::LocalDateTime now = game::LocalClock::Now();
    return LocalMilliseconds(now.year, now.month, now.day, now.hour, now.minute, now.second, now.millisecond);
}

}  // namespace

std::int64_t LocalMilliseconds(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                               std::int32_t minute, std::int32_t second, std::int32_t millisecond) {
    // No time zone or clock change enters here; a day has 24 hours throughout. The second day of
    // 1970 at 01:00 gives 86400000 + 3600000 = 90000000. The LL factors keep the products in 64
    // bits.
    return DaysFromCivil(year, month, day) * kDayMs + hour * kHourMs + minute * 60000LL + second * 1000LL + millisecond;
}

std::string CountdownText(std::int64_t milliseconds) {
    // Negative input counts as 0 and the part below a second is dropped: 3725999 becomes 3725
    // seconds and prints as 01:02:05. The hours wrap at 24, so whole days do not show.
    const std::int64_t total = milliseconds > 0 ? milliseconds / 1000 : 0;
    return fmt::format("{:02}:{:02}:{:02}", (total / 3600) % 24, (total / 60) % 60, total % 60);
}

void UIGalaxyProtalItem::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // mRefreshTime is set for mines only, so other kinds pass at the cost of one test.
    if (engine::Time::frameCount() % kRefreshFrames == 0 && mRefreshTime) RefreshTime();
}

void UIGalaxyProtalItem::InitCom() {
    HOTFIX_HOOK(Method::InitCom, void, this);
    engine::Transform* root = transform();
    m_img_select = ObjectAt(root, "img_select");
    m_txt_type = ComponentAt<engine::Text>(root, "txt_type");
    m_txt_name = ComponentAt<engine::Text>(root, "txt_name");
    m_img_icon = ComponentAt<engine::Image>(root, "img_icon");
    m_img_guild = ComponentAt<engine::Image>(root, "img_guild");
    m_txt_guildName = ComponentAt<engine::Text>(root, "img_guild/txt_guildName");
    m_img_camp = ComponentAt<engine::Image>(root, "img_camp");
    m_txt_campName = ComponentAt<engine::Text>(root, "img_camp/txt_campName");
    m_txt_owner_name = ComponentAt<engine::Text>(root, "txt_owner_name");
    m_txt_noGuild = ComponentAt<engine::Text>(root, "txt_noGuild");
    m_img_minePos = ComponentAt<engine::Image>(root, "img_minePos");
    m_txt_produce = ComponentAt<engine::Text>(root, "txt_produce");
    m_img_produce = ComponentAt<engine::Image>(root, "txt_produce/img_produce");
    m_txt_produce_efficiency = ComponentAt<engine::Text>(root, "txt_produce/txt_produce_efficiency");
    txt_sunTax = ComponentAt<engine::Text>(root, "txt_sunTax");
    txt_starTax = ComponentAt<engine::Text>(root, "txt_starTax");
    m_txt_cd = ComponentAt<engine::Text>(root, "txt_cd");
    m_txt_fresh_time = ComponentAt<engine::Text>(root, "txt_fresh_time");
    img_incom = ComponentAt<engine::Image>(root, "txt_fresh_time/img_incom");
    m_txt_mine_left = ComponentAt<engine::Text>(root, "txt_mine_left");
    txt_playerName = ComponentAt<engine::Text>(root, "txt_playerName");
    m_txt_pos = ComponentAt<engine::Text>(root, "txt_pos");
    m_txt_galaxyName = ComponentAt<engine::Text>(root, "txt_galaxyName");
    txt_galaxyaddtion = ComponentAt<engine::Text>(root, "txt_galaxyaddtion");
    // The frame stays hidden until OnRefreshSelectShow names this cell's index.
    SetShown(m_img_select, false);
    if (auto* button = GetComponent<engine::Button>()) {
        // Removing before adding keeps one listener when InitCom runs again; with two, one tap
        // would post the event twice.
        button->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIGalaxyProtalItem::OnClickSelect));
        button->onClick().AddListener(ENGINE_DELEGATE(this, &UIGalaxyProtalItem::OnClickSelect));
    }
}

void UIGalaxyProtalItem::SetProtalData(std::shared_ptr<game::GalaxyPortal> portal, std::int32_t indexID) {
    HOTFIX_HOOK(Method::SetProtalData, void, this, hotfix::Opaque(portal.get()), indexID);
    m_itemType = GalaxyItemType::Protal;
    m_indexID = indexID;
    m_GalaxyPortal = std::move(portal);
    // Read from the member because the parameter has just been moved from and is empty.
    const game::pb::ProtoGalaxyDoorInfo* door = m_GalaxyPortal ? m_GalaxyPortal->Data.get() : nullptr;
    if (door == nullptr) return;
    // This is the door's own index, not a galaxy id; ShowProtal takes the galaxy ids from the
    // record.
    m_confID = door->Index();
    if (door->pos() != nullptr) m_Coordinate = {door->pos()->x(), door->pos()->y()};
}

void UIGalaxyProtalItem::SetProtData(std::shared_ptr<game::pb::ProtoStarPortInfo> info, std::int32_t indexID) {
    HOTFIX_HOOK(Method::SetProtData, void, this, hotfix::Opaque(info.get()), indexID);
    m_itemType = GalaxyItemType::StaticPort;
    m_indexID = indexID;
    m_StarPortInfo = std::move(info);
    if (!m_StarPortInfo) return;
    m_confID = m_StarPortInfo->id();
    const auto conf = CSV::CSVGalaxyPortConfig::Get(m_confID);
    // The port's place comes from its config row and not from the record; the size test keeps a
    // short list from being indexed.
    if (conf && List(conf->iListCoordinate).size() >= 2)
        m_Coordinate = {static_cast<float>(List(conf->iListCoordinate)[0]),
                        static_cast<float>(List(conf->iListCoordinate)[1])};
}

void UIGalaxyProtalItem::SetGensProtData(std::shared_ptr<game::pb::ProtoStarPortGensInfo> info, std::int32_t indexID) {
    HOTFIX_HOOK(Method::SetGensProtData, void, this, hotfix::Opaque(info.get()), indexID);
    m_itemType = GalaxyItemType::GensPort;
    m_indexID = indexID;
    m_GensGalaxyPortInfo = std::move(info);
    if (!m_GensGalaxyPortInfo) return;
    // Such a port is identified by its 64-bit serial. The id of its config row is read from the
    // record when the cell is shown.
    m_lConfID = m_GensGalaxyPortInfo->srlId();
    if (m_GensGalaxyPortInfo->pos() != nullptr)
        m_Coordinate = {m_GensGalaxyPortInfo->pos()->x(), m_GensGalaxyPortInfo->pos()->y()};
}

void UIGalaxyProtalItem::SetSunData(std::shared_ptr<game::pb::ProtoSunInfo> info, std::int32_t indexID) {
    HOTFIX_HOOK(Method::SetSunData, void, this, hotfix::Opaque(info.get()), indexID);
    m_itemType = GalaxyItemType::Sun;
    m_indexID = indexID;
    m_SunInfo = std::move(info);
    if (m_SunInfo) m_confID = m_SunInfo->sunId();
    // A sun sits at the origin of the map, also when no record is given.
    m_Coordinate = {0.0f, 0.0f};
}

void UIGalaxyProtalItem::SetPlanetData(std::shared_ptr<game::pb::ProtoPlanetInfo> info, std::int32_t indexID) {
    HOTFIX_HOOK(Method::SetPlanetData, void, this, hotfix::Opaque(info.get()), indexID);
    m_itemType = GalaxyItemType::Planet;
    m_indexID = indexID;
    m_GalaxyPlanetInfo = std::move(info);
    if (!m_GalaxyPlanetInfo) return;
    m_lConfID = m_GalaxyPlanetInfo->srlId();
    if (m_GalaxyPlanetInfo->pos() != nullptr)
        m_Coordinate = {m_GalaxyPlanetInfo->pos()->x(), m_GalaxyPlanetInfo->pos()->y()};
}

void UIGalaxyProtalItem::SetMineData(std::shared_ptr<game::pb::ProtoGalaxyMineInfo> info, std::int32_t indexID) {
    HOTFIX_HOOK(Method::SetMineData, void, this, hotfix::Opaque(info.get()), indexID);
    m_itemType = GalaxyItemType::Mine;
    m_indexID = indexID;
    m_ProtoGalaxyMineInfo = std::move(info);
    if (!m_ProtoGalaxyMineInfo) return;
    m_confID = m_ProtoGalaxyMineInfo->id();
    const auto conf = CSV::CSVGalaxyMineConfig::Get(m_confID);
    // An empty coordinate is passed over silently; only a malformed one reaches the log below.
    if (!conf || Text(conf->sCoordinate).empty()) return;
    // The row's coordinate as two whole numbers; anything else is logged and left at (0, 0).
    const std::vector<std::string> parts = game::Split(Text(conf->sCoordinate), ';');
    // Both numbers go into locals first, so a text with one good half never leaves a half-changed
    // coordinate. "120;45" gives (120, 45).
    std::int32_t x = 0;
    std::int32_t y = 0;
    if (parts.size() < 2 || !game::TryParseInt(parts[0], x) || !game::TryParseInt(parts[1], y)) {
        game::Log::err(fmt::format("星系信息: 矿 {0} 的坐标 \"{1}\" 不是两个整数", m_confID, Text(conf->sCoordinate)));
        return;
    }
    m_Coordinate = {static_cast<float>(x), static_cast<float>(y)};
}

void UIGalaxyProtalItem::SetPlayerPortData(std::shared_ptr<game::pb::ProtoPlayerStarPortInfo> info,
                                           std::int32_t indexID) {
    HOTFIX_HOOK(Method::SetPlayerPortData, void, this, hotfix::Opaque(info.get()), indexID);
    m_itemType = GalaxyItemType::PlayerPort;
    m_indexID = indexID;
    m_ProtoPlayerStarPortInfo = std::move(info);
    if (!m_ProtoPlayerStarPortInfo) return;
    m_confID = m_ProtoPlayerStarPortInfo->portId();
    // Both ids are kept: portId names the config row and srlId this one port.
    m_lConfID = m_ProtoPlayerStarPortInfo->srlId();
    m_Coordinate = {0.0f, 0.0f};
}

void UIGalaxyProtalItem::RefreshShow(std::int64_t myPlayerId) {
    HOTFIX_HOOK(Method::RefreshShow, void, this, myPlayerId);
    // These two are common to nearly all kinds, so they are switched on here and ShowMine hides
    // the type again. The optional widgets below start hidden and each kind shows its own; without
    // that a cell reused for a sun would still carry a planet's countdown.
    SetShown(m_txt_type, true);
    SetShown(m_txt_name, true);
    for (const auto* label :
         {&m_txt_pos, &m_txt_noGuild, &m_txt_owner_name, &m_txt_produce, &txt_sunTax, &txt_starTax, &m_txt_cd,
          &m_txt_fresh_time, &m_txt_galaxyName, &m_txt_mine_left, &txt_galaxyaddtion, &txt_playerName})
        SetShown(*label, false);
    for (const auto* image : {&m_img_guild, &m_img_camp, &m_img_minePos, &img_incom}) SetShown(*image, false);
    // Stops Update from writing a countdown into m_txt_fresh_time, the same label in which
    // ShowPlayerPort puts the income.
    mRefreshTime.reset();
    switch (m_itemType) {
        case GalaxyItemType::Protal: ShowProtal(); break;
        case GalaxyItemType::StaticPort: ShowStaticPort(); break;
        case GalaxyItemType::GensPort: ShowGensPort(myPlayerId); break;
        case GalaxyItemType::Sun: ShowSun(); break;
        case GalaxyItemType::Planet: ShowPlanet(); break;
        case GalaxyItemType::Mine: ShowMine(); break;
        case GalaxyItemType::PlayerPort: ShowPlayerPort(); break;
        default: break;
    }
}

void UIGalaxyProtalItem::ShowProtal() {
    const game::pb::ProtoGalaxyDoorInfo* door = m_GalaxyPortal ? m_GalaxyPortal->Data.get() : nullptr;
    if (door == nullptr) return;
    SetText(m_txt_type, "类型：系统星门");
    const auto target = CSV::CSVGalaxyConfig::Get(door->toGalaxy());
    // The name is that of the galaxy the door leads to, while the icon and the faction come from
    // the galaxy it stands in. Without a row for the target only the prefix remains.
    SetText(m_txt_name, Lang(9601) + (target ? Lang(target->iName) : std::string()));
    if (const auto own = CSV::CSVGalaxyConfig::Get(door->galaxy())) Load(m_img_icon, Text(own->sStarGateIcon));
    ShowGalaxyFaction(door->galaxy());
}

void UIGalaxyProtalItem::ShowStaticPort() {
    const auto conf = m_StarPortInfo ? CSV::CSVGalaxyPortConfig::Get(m_StarPortInfo->id()) : nullptr;
    if (!conf) return;
    SetText(m_txt_name, Lang(conf->iName));
    SetText(m_txt_type, "类型：系统星港");
    Load(m_img_icon, Text(conf->sIconPath));
    ShowGalaxyFaction(conf->iGalaxyID);
}

void UIGalaxyProtalItem::ShowGensPort(std::int64_t myPlayerId) {
    if (!m_GensGalaxyPortInfo) return;
    const game::pb::ProtoStarPortGensInfo& info = *m_GensGalaxyPortInfo;
    const auto conf = CSV::CSVUnionGalaxyPortConfig::Get(info.gensPortId());
    if (!conf) return;
    // A name given in the record goes before the one from the config row.
    SetText(m_txt_name, !Text(info.name()).empty() ? Text(info.name()) : Lang(conf->iName));
    SetText(m_txt_type, "类型：军团星港");
    Load(m_img_icon, Text(conf->sIconPath));
    // An id of 0 means that no player is given, so the defenders are not searched. Otherwise the
    // mark appears if the player is among them.
    if (myPlayerId != 0) {
        for (const auto& defender : info.defendPlayerInfos())
            if (defender.playerId() == myPlayerId) SetShown(m_img_minePos, true);
    }
    // Taxes are shown for ports of type 1 only. The integer division drops the fraction: 1250
    // shows as 12%.
    if (conf->iType == 1) {
        ShowText(txt_sunTax, "恒星税率：" + std::to_string(info.sunTax() / 100) + "%");
        ShowText(txt_starTax, "星港税率：" + std::to_string(info.playerPortTax() / 100) + "%");
    }
    // A port without its union record has no union to show.
    if (info.unionInfo() == nullptr) return;
    SetText(m_txt_guildName, Text(info.unionInfo()->unionName()));
    SetShown(m_img_guild, true);
    if (const auto flag = CSV::CSVUnionFlag::Get(info.unionInfo()->iconId())) Load(m_img_guild, Text(flag->sIconPath));
}

void UIGalaxyProtalItem::ShowSun() {
    const auto conf = m_SunInfo ? CSV::CSVGalaxySunConfig::Get(m_SunInfo->sunId()) : nullptr;
    if (!conf) return;
    SetText(m_txt_name, Lang(conf->iName));
    SetText(m_txt_type, "类型：恒星");
    Load(m_img_icon, Text(conf->sIconPath));
    const game::pb::ProtoGalaxyUnionInfo* holder = m_SunInfo->gensInfo();
    // A holder is shown only in state 2 and with a name. The union is put into the camp badge,
    // which stays hidden when its flag has no row.
    if (m_SunInfo->state() == 2 && holder != nullptr && !Text(holder->unionName()).empty()) {
        SetText(m_txt_campName, Text(holder->unionName()));
        if (const auto flag = CSV::CSVUnionFlag::Get(holder->iconId())) {
            Load(m_img_camp, Text(flag->sIconPath));
            SetShown(m_img_camp, true);
        }
    }
    const auto warfare = CSV::CSVStellarWarfareConfig::Get(conf->iStarFightID);
    // The null pointers say that the parsed item and amount are not needed here.
    if (warfare && !Text(warfare->sResources).empty()) ShowProduce(Text(warfare->sResources), "/天", nullptr, nullptr);
}

void UIGalaxyProtalItem::ShowPlanet() {
    if (!m_GalaxyPlanetInfo) return;
    const game::pb::ProtoPlanetInfo& info = *m_GalaxyPlanetInfo;
    const auto conf = CSV::CSVGalaxyPlanetConfig::Get(info.planetId());
    // A missing row costs only the name, the icon and the output; the time left and the owner are
    // still shown.
    if (conf) {
        SetText(m_txt_name, !Text(info.planetName()).empty() ? Text(info.planetName()) : Lang(conf->iName));
        Load(m_img_icon, Text(conf->sIconPath));
        if (!Text(conf->sResource).empty()) ShowProduce(Text(conf->sResource), "/天", nullptr, nullptr);
    }
    SetText(m_txt_type, "类型：行星");
    // destroyTime is in the logic server's milliseconds, as the time it is measured from.
    const std::int64_t left = info.destroyTime() == 0 ? 0 : info.destroyTime() - game::ServerClock::Now();
    ShowText(m_txt_cd,
             left < 1 ? std::string("剩余：未知") : "剩余：" + game::GameTools::GameTools::FormatTime(left / 1000));
    const auto galaxy = CSV::CSVGalaxyConfig::Get(info.galaxyId());
    if (!galaxy) return;
    // In a galaxy of type 0 the cell names the owner, or shows the no-guild label when there is
    // none. In other galaxies the faction's badge takes that place.
    if (galaxy->iType == 0) {
        if (!Text(info.ownerName()).empty())
            ShowText(m_txt_owner_name, Text(info.ownerName()));
        else
            SetShown(m_txt_noGuild, true);
        return;
    }
    const auto faction = CSV::CSVFactionTypeConfig::Get(galaxy->iType);
    if (!faction) return;
    SetText(m_txt_campName, Lang(faction->iName));
    Load(m_img_camp, Text(faction->sIcon));
    SetShown(m_img_camp, true);
}

void UIGalaxyProtalItem::ShowMine() {
    if (!m_ProtoGalaxyMineInfo) return;
    if (const auto conf = CSV::CSVGalaxyMineConfig::Get(m_ProtoGalaxyMineInfo->id())) {
        SetText(m_txt_name, Lang(conf->iName));
        Load(m_img_icon, Text(conf->sIconPath));
    }
    SetShown(m_txt_type, false);
    const std::int32_t left = m_ProtoGalaxyMineInfo->leftCnt();
    // A negative count stands for an unknown amount, while 0 is shown as a real 0.
    ShowText(m_txt_mine_left, left < 0 ? std::string("剩余量:未知") : fmt::format("剩余量:{0}", left));
    // The target must be set before RefreshTime runs: without one the remaining time would count
    // as 0 and this pass would print 00:00:00. Calling RefreshTime here also spares the cell the
    // wait for the next 60th frame.
    ResetRefreshTime();
    SetShown(m_txt_fresh_time, true);
    RefreshTime();
}

void UIGalaxyProtalItem::ShowPlayerPort() {
    if (!m_ProtoPlayerStarPortInfo) return;
    const game::pb::ProtoPlayerStarPortInfo& info = *m_ProtoPlayerStarPortInfo;
    const auto conf = CSV::CSVGalaxyPlayerPortConfig::Get(info.portId());
    if (!conf) return;
    SetText(m_txt_name, !Text(info.name()).empty() ? Text(info.name()) : Lang(conf->iName));
    SetText(m_txt_type, "类型：个人星港");
    Load(m_img_icon, Text(conf->sIconPath));
    ShowText(txt_playerName, Text(info.playerName()));
    std::int32_t itemId = 0;
    std::int32_t perHour = 0;
    // The income needs the item and the hourly amount that ShowProduce hands back, so an empty or
    // unreadable output text ends the method here.
    if (Text(conf->sProduce).empty() || !ShowProduce(Text(conf->sProduce), "/小时", &itemId, &perHour)) return;
    // Whole hours since the last collection, then the galaxy's bonus, in single precision.
    const float hours =
        std::floor(static_cast<float>(game::ServerClock::Now() - info.lastCollectTime()) / static_cast<float>(kHourMs));
    const auto galaxy = CSV::CSVGalaxyConfig::Get(info.galaxyId());
    const float bonus = galaxy ? galaxy->fRloePortBonus : 0.0f;
    // An hourly amount of 100 over 2 hours with a bonus of 1.5 gives 300. The bonus is a factor
    // and not an addition, so a galaxy without a row makes the income 0.
    std::int64_t income = static_cast<std::int64_t>(std::floor(bonus * (static_cast<float>(perHour) * hours)));
    for (const auto& stolen : info.stealItems())
        if (stolen.itemId() == itemId) income -= stolen.itemNum();
    // Covers thefts larger than the income, and also a collection time ahead of the server clock,
    // which makes the hours negative.
    if (income < 0) income = 0;
    ShowText(m_txt_fresh_time, "收益：" + std::to_string(income));
    if (img_incom) {
        auto* iconRect = dynamic_cast<engine::RectTransform*>(img_incom->transform());
        auto* textRect = dynamic_cast<engine::RectTransform*>(m_txt_fresh_time->transform());
        const float iconWidth = iconRect != nullptr ? iconRect->rect().width : 0.0f;
        const float textWidth = textRect != nullptr ? textRect->rect().width : 0.0f;
        // Sets the icon right behind the text, given centred pivots and left-aligned text. With a
        // label 200 wide, text of 120 and an icon of 30, x is 120 + (30 - 200) / 2 = 35; the
        // icon's left edge is then at 20, where the text ends.
        img_incom->transform()->SetLocalPosition(
            {m_txt_fresh_time->preferredWidth() + (iconWidth - textWidth) * 0.5f, 0.0f, 0.0f});
        if (const auto item = CSV::CSVItemNewConfig::Get(itemId)) Load(img_incom, Text(item->sIconPath));
        SetShown(img_incom, true);
    }
}

void UIGalaxyProtalItem::ShowGalaxyFaction(std::int32_t galaxyId) {
    const auto galaxy = CSV::CSVGalaxyConfig::Get(galaxyId);
    // Type 0 has no faction to show, so the badge stays hidden as RefreshShow left it.
    if (!galaxy || galaxy->iType == 0) return;
    const auto faction = CSV::CSVFactionTypeConfig::Get(galaxy->iType);
    if (!faction) return;
    Load(m_img_camp, Text(faction->sIcon));
    SetText(m_txt_campName, Lang(faction->iName));
    SetShown(m_img_camp, true);
}

bool UIGalaxyProtalItem::ShowProduce(const std::string& produce, const char* unit, std::int32_t* itemId,
                                     std::int32_t* amount) {
    // The text is an item id and an amount: "1001#50" gives item 1001 and amount 50. Further parts
    // are ignored.
    const std::vector<std::string> parts = game::Split(produce, '#');
    std::int32_t item = 0;
    std::int32_t count = 0;
    if (parts.size() < 2 || !game::TryParseInt(parts[0], item) || !game::TryParseInt(parts[1], count)) {
        game::Log::err(fmt::format("星系信息: 产出 \"{0}\" 不是两个整数", produce));
        return false;
    }
    // An item without a row costs only the icon; the amount is still shown and the call still
    // succeeds.
    if (const auto row = CSV::CSVItemNewConfig::Get(item)) Load(m_img_produce, Text(row->sIconPath));
    SetText(m_txt_produce_efficiency, game::GameTools::GameTools::FormatNumber(count) + unit);
    SetShown(m_txt_produce, true);
    // The outputs are optional and written only on success, so after a false the caller's values
    // are unchanged.
    if (itemId != nullptr) *itemId = item;
    if (amount != nullptr) *amount = count;
    return true;
}

void UIGalaxyProtalItem::OnClickSelect() {
    HOTFIX_HOOK(Method::OnClickSelect, void, this);
    // Handlers depend on the number, order and types of these arguments. The kind goes along
    // because it tells which of the two ids matters. The cell does not mark itself here; its frame
    // changes in OnRefreshSelectShow.
    game::GameEventCenter::Instance().Post(game::GameEventID::RefreshSelectShow, m_indexID, m_itemType, m_confID,
                                           m_lConfID, m_Coordinate);
}

void UIGalaxyProtalItem::OnRefreshSelectShow(std::int32_t indexID) {
    HOTFIX_HOOK(Method::OnRefreshSelectShow, void, this, indexID);
    // Works for the chosen cell and the others alike: the matching index turns the frame on, any
    // other turns it off. Two cells with the same index would both be marked.
    SetShown(m_img_select, indexID == m_indexID);
}

void UIGalaxyProtalItem::RefreshTime() {
    HOTFIX_HOOK(Method::RefreshTime, void, this);
    const std::int64_t remaining = mRefreshTime ? *mRefreshTime - NowLocalMs() : 0;
    // Once midnight is reached the target moves on to the next one, so a mine's countdown starts
    // over without a new RefreshShow.
    if (remaining <= 0) ResetRefreshTime();
    // Still empty after the reset means that the cell is not a mine, so the label is hidden.
    if (!mRefreshTime) {
        SetShown(m_txt_fresh_time, false);
        return;
    }
    SetText(m_txt_fresh_time, "刷新时间:" + CountdownText(remaining));
}

void UIGalaxyProtalItem::ResetRefreshTime() {
    HOTFIX_HOOK(Method::ResetRefreshTime, void, this);
    // Cleared before the kind is tested, so for any other kind the target stays empty and Update
    // has nothing to do.
    mRefreshTime.reset();
    if (m_itemType != GalaxyItemType::Mine) return;
    const game::LocalDateTime now = game::LocalClock::Now();
    // The target is the coming local midnight: at 22:30:00 the countdown has 01:30:00 left. Adding
    // a day in milliseconds after the conversion, and not 1 to the day number, keeps the end of a
    // month or year correct.
    mRefreshTime = LocalMilliseconds(now.year, now.month, now.day, 0, 0, 0, 0) + kDayMs;
}

}  // namespace UI
