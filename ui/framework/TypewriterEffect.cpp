/*
 * WordByWord stores the new text and raises mReset and mActive; the next Update converts the text
 * to UTF-16, strips its paired tags and restarts the count. From then on Update counts through
 * mFullText, and ShowUpTo maps that count through realPosList back to a prefix of m_Val16 for the
 * label. A reveal ends in Update at the last character, or early in Finish, which QuickShow
 * reaches when no fade is pending. Both endings invoke onFinished first and the Lua OnFinishAction
 * after it.
 */
#include "ui/framework/TypewriterEffect.h"

#include <optional>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Time.h"
#include "platform/engine/Utf16.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/LuaCalls.h"
#include "ui/framework/WidgetsMethodNumbers.h"

namespace game {
namespace {

using Method = methods::TypewriterEffect;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<TypewriterEffect>("TypewriterEffect");
    return true;
}();

struct Span {
    size_t begin;
    size_t end;  // one past
};

// The next match of "<[^>]*>[^<]*</[^>]*>" from `from`: an opening tag, text without
// '<', and a closing tag.
std::optional<Span> NextTagPair(const std::u16string& text, size_t from) {
    // A '<' that starts no full pair is passed over and the search resumes at the next one, so
    // nested tags yield the innermost pair. Without any '>' ahead no later '<' can match either,
    // which ends the search at once.
    for (size_t start = text.find(u'<', from); start != std::u16string::npos; start = text.find(u'<', start + 1)) {
        const size_t open = text.find(u'>', start + 1);
        if (open == std::u16string::npos) return std::nullopt;
        const size_t close = text.find(u'<', open + 1);
        if (close == std::u16string::npos || close + 1 >= text.size() || text[close + 1] != u'/') continue;
        const size_t end = text.find(u'>', close + 2);
        if (end == std::u16string::npos) continue;
        // A '<' inside the closing tag would end its "[^>]*" run without a '>'.
        if (text.find(u'<', close + 2) < end) continue;
        return Span{start, end + 1};
    }
    return std::nullopt;
}

// What ">.*<" finds inside the pair (greedy, '.' stopping at a line break): the span
// between its first '>' and the last '<' on that line; empty when there is none.
Span Content(const std::u16string& text, Span pair) {
    // In "<b>hi</b>" the first '>' is at 2 and the last '<' at 5, which gives {3, 5}, the two
    // letters. Clamping lineEnd to the pair's end keeps rfind from reaching the tags of a later
    // pair.
    for (size_t gt = text.find(u'>', pair.begin); gt < pair.end; gt = text.find(u'>', gt + 1)) {
        size_t lineEnd = text.find(u'\n', gt + 1);
        if (lineEnd == std::u16string::npos || lineEnd > pair.end) lineEnd = pair.end;
        const size_t lt = text.rfind(u'<', lineEnd - 1);
        if (lt != std::u16string::npos && lt > gt) return {gt + 1, lt};
    }
    return {pair.begin, pair.begin};
}

}  // namespace

void TypewriterEffect::ReadFields(const engine::FieldReader& fields) {
    fields.Read("charsPerSecond", charsPerSecond);
    fields.Read("delayOnSpace", delayOnSpace);
}

bool TypewriterEffect::isActive() const {
    HOTFIX_HOOK(Method::isActive, bool, this);
    return mActive;
}

void TypewriterEffect::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    mLabel = GetComponent<engine::Text>();
    if (mLabel) mLabel->SetText("");
    // isComplete turns true again through this listener, so whatever ends a reveal has to invoke
    // onFinished. The Ref is tested because the listener may run when the component is gone.
    engine::Ref<TypewriterEffect> self(this);
    onFinished.AddListener(engine::Delegate<void()>([self] {
        if (self) self->isComplete = true;
    }));
}

void TypewriterEffect::WordByWord(const std::string& content) {
    HOTFIX_HOOK(Method::WordByWord, void, this, content);
    // Must run before `val` changes, since Finish puts `val` on the label. If a fade is pending,
    // QuickShow deals with that alone and the old reveal is replaced without its callbacks.
    QuickShow();
    val = content;
    isComplete = false;
    mReset = true;
    mActive = true;
}

void TypewriterEffect::QuickShow() {
    HOTFIX_HOOK(Method::QuickShow, void, this);
    if (doFadeTweener) {
        // Dropped once completed: a finished fade would otherwise stop every later
        // QuickShow from showing its text.
        const std::shared_ptr<tween::Tween> fade = std::move(doFadeTweener);
        doFadeTweener = nullptr;
        // The member is already empty here, so a QuickShow called while the fade completes goes on
        // to Finish instead of completing the same fade again.
        fade->Complete();
        fade->Kill();
        return;
    }
    // Finish leaves the label alone while mReset is set; lowering it first makes the text appear
    // even when no Update has started it yet.
    mReset = false;
    Finish();
}

void TypewriterEffect::Finish() {
    HOTFIX_HOOK(Method::Finish, void, this);
    if (!mActive) return;
    // Lowered before the callbacks: a listener that calls Finish again returns at once, and one
    // that calls WordByWord keeps its new reveal running.
    mActive = false;
    if (!mReset) {
        mCurrentOffset = static_cast<int32_t>(mFullText.size());
        if (mLabel) mLabel->SetText(val);
    }
    onFinished.Invoke();
    CallLua(OnFinishAction, "TypewriterEffect.OnFinishAction");
}

bool TypewriterEffect::ParseSymbol(const std::u16string& text, int32_t& index) {
    HOTFIX_HOOK(Method::ParseSymbol, bool, engine::ToUtf8(text), index);
    const auto length = static_cast<int64_t>(text.size());
    // The tag is 8 units of "<color=#", 8 digits and '>', 17 in all, so its '>' stands at index +
    // 16. The digits themselves are not checked.
    if (index < 0 || length - index < 17) return false;
    if (text[index] != u'<' || text[index + 16] != u'>' || text[index + 1] == u'/') return false;
    if (text.compare(static_cast<size_t>(index), 8, u"<color=#") != 0) return false;
    index += 17;
    return true;
}

int32_t TypewriterEffect::HexToDecimal(char16_t ch) {
    HOTFIX_HOOK(Method::HexToDecimal, int32_t, static_cast<int32_t>(ch));
    if (ch >= u'0' && ch <= u'9') return ch - u'0';
    if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
    if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
    return 15;
}

// The tags of a pair are left out while its content stays. Without any pair realPosList remains
// empty, and ShowUpTo then takes a position in mFullText as the position in the source.
void TypewriterEffect::ReplaceCharInTag(const std::u16string& text) {
    HOTFIX_HOOK(Method::ReplaceCharInTag, void, this, engine::ToUtf8(text));
    realPosList.clear();
    mFullText.clear();
    std::optional<Span> pair = NextTagPair(text, 0);
    if (!pair) {
        mFullText = text;
        return;
    }
    const auto append = [this, &text](size_t from, size_t to, bool inside) {
        for (size_t i = from; i < to; ++i) {
            // The key is the size before the append, which is the index the new character is about
            // to get in mFullText.
            realPosList[static_cast<int32_t>(mFullText.size())] = cont{static_cast<int32_t>(i), inside};
            mFullText += text[i];
        }
    };
    size_t done = 0;
    for (; pair; pair = NextTagPair(text, pair->end)) {
        append(done, pair->begin, false);
        const Span content = Content(text, *pair);
        append(content.begin, content.end, true);
        done = pair->end;
    }
    append(done, text.size(), false);
}

// For "a<color=#ff0000ff>bc</color>d" mFullText is "abcd". With 2 revealed, index 1 maps to source
// index 18, inside the pair, so the label gets the first 19 units, "a<color=#ff0000ff>b", plus
// "</color>". With 4 revealed, 'd' maps to 28 and the prefix is the whole text with its own
// closing tag.
void TypewriterEffect::ShowUpTo(int32_t revealed) {
    int32_t real = revealed - 1;
    bool inside = false;
    if (const auto found = realPosList.find(real); found != realPosList.end()) {
        inside = found->second.bCont;
        real = found->second.realIdx;
    }
    std::string shown = engine::ToUtf8(std::u16string_view(m_Val16).substr(0, static_cast<size_t>(real) + 1));
    if (inside) shown += "</color>";
    if (mLabel) mLabel->SetText(std::move(shown));
}

void TypewriterEffect::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (!mActive) return;
    if (mReset) {
        if (mLabel) mLabel->SetText("");
        mNextChar = 0.0f;
        mCurrentOffset = 0;
        mReset = false;
        m_Val16 = engine::ToUtf16(val);
        ReplaceCharInTag(m_Val16);
    }
    const float now = engine::Time::unscaledTime();
    const auto length = static_cast<int32_t>(mFullText.size());
    // One frame reveals as many characters as are due: at 20 per second each takes 0.05 s, so a
    // 0.1 s frame shows about two.
    while (mCurrentOffset < length && mNextChar <= now) {
        const int32_t first = mCurrentOffset;
        // Colour tags without a closing partner are still in mFullText; they are skipped here and
        // appear together with the character after them.
        while (ParseSymbol(mFullText, mCurrentOffset)) {}
        ++mCurrentOffset;
        float delay = 1.0f / static_cast<float>(charsPerSecond < 2 ? 1 : charsPerSecond);
        if (mFullText[first] == u' ') delay += delayOnSpace;
        // Zero means nothing has been shown yet, so timing starts from now. Later delays add to
        // the previous due time, not to the frame's time, so that frame lengths don't slow the
        // reveal.
        mNextChar = (mNextChar == 0.0f ? now : mNextChar) + delay;
        ShowUpTo(mCurrentOffset < length ? mCurrentOffset : length);
    }
    // Empty text ends here in its first Update. The offset can pass the length by one when a
    // skipped tag is the last thing in the text, hence the clamp above and >= here.
    if (mCurrentOffset >= length) {
        onFinished.Invoke();
        mActive = false;
        CallLua(OnFinishAction, "TypewriterEffect.OnFinishAction");
    }
}

}  // namespace game

// Scripts assign the fade through doFadeTweener, and the next QuickShow uses it up. onFinished has
// a getter alone: scripts work on the event but can't replace it.
LUA_BINDING(TypewriterEffect) {
    using game::TypewriterEffect;
    lua::Class<TypewriterEffect, engine::Behaviour>(state, "TypewriterEffect")
        .Field("val", &TypewriterEffect::val)
        .Field("charsPerSecond", &TypewriterEffect::charsPerSecond)
        .Field("delayOnSpace", &TypewriterEffect::delayOnSpace)
        .Field("OnFinishAction", &TypewriterEffect::OnFinishAction)
        .Field("isComplete", &TypewriterEffect::isComplete)
        .Property("onFinished",
                  [](TypewriterEffect& effect) -> engine::Button::ButtonClickedEvent& { return effect.onFinished; })
        .Property(
            "doFadeTweener", [](const TypewriterEffect& effect) { return effect.doFadeTweener; },
            [](TypewriterEffect& effect, std::shared_ptr<tween::Tween> fade) {
                effect.doFadeTweener = std::move(fade);
            })
        .Property("isActive", &TypewriterEffect::isActive)
        .Method<&TypewriterEffect::WordByWord>("WordByWord")
        .Method<&TypewriterEffect::QuickShow>("QuickShow")
        .Method<&TypewriterEffect::Finish>("Finish");
}
