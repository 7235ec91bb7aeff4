#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/detail/KeptBlocks.h"
#include "platform/engine/detail/Lifecycle.h"
#include "platform/engine/ui/Image.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

TEST(KeptBlocksTest, ABlockGivenBackServesTheNextRequestOfItsSizeClassOnly) {
    detail::FreeKeptBlocks();  // the thread's bound is not taken up by earlier tests
    struct Case {
        std::size_t given;
        std::size_t asked;
        bool kept;
        bool reused;
    };
    const Case cases[] = {
        {200, 200, true, true},      // the same size
        {200, 193, true, true},      // the same 16-byte class
        {200, 208, true, true},      // the class's full size
        {200, 209, true, false},     // the next class
        {32, 48, true, false},       // a larger class
        {1024, 1024, true, true},    // the largest class kept
        {1025, 1025, false, false},  // beyond the classes: back to the heap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.given << " given, " << c.asked << " asked");
        void* given = detail::TakeBlock(c.given);
        const std::size_t keptBefore = detail::KeptBlockCount();
        detail::GiveBlock(given, c.given);
        EXPECT_EQ(detail::KeptBlockCount(), keptBefore + (c.kept ? 1 : 0));
        void* taken = detail::TakeBlock(c.asked);
        if (c.kept) {
            EXPECT_EQ(taken == given, c.reused);
        }
        // A block taken for its size is usable to its last byte.
        static_cast<unsigned char*>(taken)[c.asked - 1] = 0xAB;
        if (c.kept && !c.reused) {
            void* again = detail::TakeBlock(c.given);
            EXPECT_EQ(again, given);
            detail::GiveBlock(again, c.given);
        }
        detail::GiveBlock(taken, c.asked);
    }
}

TEST(KeptBlocksTest, AThreadKeepsWhatItGivesBackUpToABoundAndFreesItAtItsEnd) {
    // A block taken on this thread and given back on another serves that other thread.
    void* fromMain = detail::TakeBlock(64);
    std::size_t keptThere = 0;
    void* takenThere = nullptr;
    std::thread worker([&] {
        detail::GiveBlock(fromMain, 64);
        takenThere = detail::TakeBlock(64);
        detail::GiveBlock(takenThere, 64);
        // Far more than the bound: the rest go back to the heap.
        std::vector<void*> blocks;
        for (int i = 0; i < 4096; ++i) {
            blocks.push_back(detail::TakeBlock(1024));
        }
        for (void* block : blocks) {
            detail::GiveBlock(block, 1024);
        }
        keptThere = detail::KeptBlockCount();
    });
    worker.join();
    EXPECT_EQ(takenThere, fromMain);
    // 1 MiB of 1 KiB blocks and the 64-byte one.
    EXPECT_GE(keptThere, 1000u);
    EXPECT_LE(keptThere, 1025u);
    // The worker's blocks went back to the heap when it ended: the leak check at exit
    // finds none of them.
}

class KeptLifeBlocksTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        detail::FreeKeptBlocks();
    }
};

TEST_F(KeptLifeBlocksTest, AnObjectsLifeBlockServesANewObjectOnlyOnceNoRefHoldsIt) {
    GameObject* first = GameObject::Create("first");
    Ref<GameObject> held(first);
    const void* heldBlock = first->Life().get();
    Object::DestroyImmediate(first);
    detail::FreeGraveyard();

    const auto takesHeldBlock = [&](GameObject* object) {
        return object->Life().get() == heldBlock || object->transform()->Life().get() == heldBlock;
    };
    for (int i = 0; i < 4; ++i) {
        GameObject* next = GameObject::Create("next");
        EXPECT_FALSE(takesHeldBlock(next)) << "a Ref still holds it";
        EXPECT_TRUE(Ref<GameObject>(next));
    }
    EXPECT_FALSE(held);

    held = nullptr;
    EXPECT_TRUE(takesHeldBlock(GameObject::Create("after"))) << "kept once the last Ref let it go";
}

// A graphic well beyond its base's size class.
class WideGraphic : public Graphic {
    unsigned char m_Extra[512] = {};
};

class KeptObjectStorageTest : public KeptLifeBlocksTest {};

TEST_F(KeptObjectStorageTest, AFreedRectangleOrGraphicServesTheNextOfItsOwnSize) {
    const auto freed = [](GameObject* object, const void* block) {
        Object::DestroyImmediate(object);
        detail::FreeGraveyard();
        return block;
    };
    GameObject* panel = GameObject::Create<RectTransform>("panel");
    const void* rect = freed(panel, panel->transform());
    EXPECT_EQ(static_cast<const void*>(GameObject::Create<RectTransform>("next")->transform()), rect);

    GameObject* icon = GameObject::Create("icon");
    const void* image = freed(icon, icon->AddComponent<Image>());
    EXPECT_EQ(static_cast<const void*>(GameObject::Create("next")->AddComponent<Image>()), image);

    // The wide graphic's block goes back to its own size class, not its base's.
    GameObject* banner = GameObject::Create("banner");
    const void* wide = freed(banner, banner->AddComponent<WideGraphic>());
    GameObject* after = GameObject::Create("after");
    EXPECT_NE(static_cast<const void*>(after->AddComponent<Image>()), wide);
    EXPECT_EQ(static_cast<const void*>(after->AddComponent<WideGraphic>()), wide);
}

// Notes its object's name and its own tag when it is freed.
class NotedWhenFreed : public Component {
public:
    NotedWhenFreed(std::vector<std::string>* journal, const char* tag) : m_Journal(journal), m_Tag(tag) {}
    ~NotedWhenFreed() override { m_Journal->push_back(gameObject()->name() + "." + m_Tag); }

private:
    std::vector<std::string>* m_Journal;
    const char* m_Tag;
};

// The main thread keeps blocks up to its bound: each test starts from none kept, so a
// bound that earlier tests took up never turns a freed block away.
class KeptListsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        detail::FreeKeptBlocks();
    }
};

TEST_F(KeptListsTest, AFreedObjectsListsServeTheNextObjectsEmpty) {
    GameObject* panel = GameObject::Create<RectTransform>("panel");
    panel->AddComponent<Image>();
    for (const char* name : {"a", "b", "c"}) {
        GameObject::Create<RectTransform>(name, panel->transform());
    }
    const void* componentMemory = GameObjectAccess::Components(*panel).data();
    const void* childMemory = panel->transform()->children().data();
    Object::DestroyImmediate(panel);
    detail::FreeGraveyard();

    // The panel is freed last of its hierarchy, so its lists are the first taken again.
    GameObject* next = GameObject::Create("next");
    EXPECT_EQ(static_cast<const void*>(GameObjectAccess::Components(*next).data()), componentMemory);
    EXPECT_EQ(next->componentCount(), 1);
    EXPECT_EQ(next->GetComponent<Image>(), nullptr);
    TransformAccess::ReserveChildren(*next->transform(), 2);
    EXPECT_EQ(static_cast<const void*>(next->transform()->children().data()), childMemory);
    GameObject* child = GameObject::Create("child", next->transform());
    EXPECT_EQ(next->transform()->childCount(), 1);
    EXPECT_EQ(next->transform()->GetChild(0), child->transform());

    // A kept list too short for the room asked grows to it.
    Object::DestroyImmediate(next);
    detail::FreeGraveyard();
    GameObject* wide = GameObject::Create("wide");
    TransformAccess::ReserveChildren(*wide->transform(), 200);
    EXPECT_GE(wide->transform()->children().capacity(), 200u);
    EXPECT_EQ(wide->transform()->childCount(), 0);
}

TEST_F(KeptListsTest, AFreedObjectsComponentsGoInTheirOrderBeforeTheObject) {
    std::vector<std::string> journal;
    GameObject* object = GameObject::Create("holder");
    object->AddComponent<NotedWhenFreed>(&journal, "first");
    object->AddComponent<NotedWhenFreed>(&journal, "second");
    Object::DestroyImmediate(object);
    EXPECT_TRUE(journal.empty()) << "the memory lives until the graveyard is freed";
    detail::FreeGraveyard();
    EXPECT_EQ(journal, (std::vector<std::string>{"holder.first", "holder.second"}));
}

}  // namespace
