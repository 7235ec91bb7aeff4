#pragma once

// Reveals the text of the label beside it character by character at a set speed on
// unscaled time, keeping tag pairs whole: a character revealed inside a pair shows with
// its opening tag and a closing "</color>". Indices count UTF-16 units, as the scripts'
// texts do.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/Lua.h"
#include "platform/tween/Tween.h"

namespace game {

class TypewriterEffect : public engine::Behaviour, public engine::ISerializedFields {
public:
    // Where a character of the visible text stands in `val`.
    struct cont {
        int32_t realIdx = 0;
        bool bCont = false;  // inside a tag pair
        std::string endStr = "</color>";
    };

    std::string val;
    int32_t charsPerSecond = 20;  // below 2 counts as 1
    float delayOnSpace = 1.0f;
    engine::Button::ButtonClickedEvent onFinished;
    lua::Function OnFinishAction;
    std::shared_ptr<tween::Tween> doFadeTweener;
    engine::Ref<engine::Text> mLabel;
    std::u16string mFullText;
    int32_t mCurrentOffset = 0;
    float mNextChar = 0.0f;
    bool mReset = false;
    bool mActive = false;
    bool isComplete = true;
    std::map<int32_t, cont> realPosList;

    bool isActive() const;

    // Ends a running reveal (showing it whole), then starts revealing `content`.
    void WordByWord(const std::string& content);
    // Completes the fade instead when there is one; otherwise shows everything at once.
    void QuickShow();
    void Finish();

    // True, with `index` moved past it, when a "<color=#xxxxxxxx>" tag starts at `index`.
    static bool ParseSymbol(const std::u16string& text, int32_t& index);
    // '0'-'9', 'A'-'F', 'a'-'f' as 0-15; any other character 15.
    static int32_t HexToDecimal(char16_t ch);

    void Awake() override;
    void Update() override;
    // {"charsPerSecond": int, "delayOnSpace": float}.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    // Builds mFullText (tag pairs removed) and realPosList from `text`.
    void ReplaceCharInTag(const std::u16string& text);
    void ShowUpTo(int32_t revealed);

    std::u16string m_Val16;
};

}  // namespace game
