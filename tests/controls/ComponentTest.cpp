/*
 * Checks ownership, naming and lookup in TComponent, then size clamping, repaint counting and hint
 * inheritance in TControl, all without a form or window. Components are made with new and passed
 * to an owner on the stack, whose destructor deletes whatever is still registered with it. An
 * explicit delete therefore appears just where a test needs a component to go early.
 */
#include "toolkit/controls/Component.h"
#include "toolkit/controls/Control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

class TTracked : public TComponent {
  public:
    TTracked(TComponent* owner, std::vector<std::string>& log, std::string tag)
        : TComponent(owner), log_(log), tag_(std::move(tag)) {}
    ~TTracked() override { log_.push_back(tag_); }

  private:
    std::vector<std::string>& log_;
    std::string tag_;
};

TEST(Component, OwnerDestroysWhatItOwnsLastCreatedFirst) {
    // Declared outside the inner block because the tracked destructors still write to it while the
    // owner is being destroyed.
    std::vector<std::string> log;
    {
        TComponent owner(nullptr);
        new TTracked(&owner, log, "a");
        auto* b = new TTracked(&owner, log, "b");
        new TTracked(&owner, log, "c");
        delete b; // leaves its owner's list
        EXPECT_EQ(owner.GetComponentCount(), 2);
    }
    // The explicit delete logs b first; the owner then works from the back of what remains, c
    // before a.
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a"}));
}

TEST(Component, NamesAreIdentifiersUniqueWithinTheOwner) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Button1");
    EXPECT_EQ(owner.FindComponent("BUTTON1"), a);
    EXPECT_THROW(b->SetName("button1"), EComponentError);
    for (const char* bad : {"1abc", "a b", "a-b"})
        EXPECT_THROW(b->SetName(bad), EComponentError) << bad;
    // A refused name leaves the previous one in place, here still none.
    EXPECT_EQ(b->GetName(), "");
}

TEST(Component, FindComponentFollowsRenamesAndDestruction) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("First");
    b->SetName("Second");
    a->SetName("FIRST"); // a change of case only keeps the name its own
    EXPECT_EQ(owner.FindComponent("first"), a);
    a->SetName("Renamed");
    EXPECT_EQ(owner.FindComponent("First"), nullptr);
    EXPECT_EQ(owner.FindComponent("renamed"), a);
    b->SetName("First"); // free again
    EXPECT_EQ(owner.FindComponent("first"), b);
    delete b;
    EXPECT_EQ(owner.FindComponent("First"), nullptr);
    // Clearing a name must drop it from the lookup, or c could not take it while a is alive.
    a->SetName("");
    EXPECT_EQ(owner.FindComponent("Renamed"), nullptr);
    auto* c = new TComponent(&owner);
    c->SetName("Renamed");
    EXPECT_EQ(owner.FindComponent("RENAMED"), c);
}

TEST(Control, GeometryIsClampedAndRepaintRequestsAreCounted) {
    TControl c(nullptr);
    c.SetBounds(3, 4, -5, 7);
    EXPECT_EQ(c.GetWidth(), 0);
    // Read after SetBounds, so that requests made by the placement do not count. The two expected
    // ones come from Invalidate and from the height going from 7 to 9.
    const auto before = c.GetRepaintRequests();
    c.Invalidate();
    c.SetHeight(9);
    c.SetHeight(9); // unchanged: no request
    EXPECT_EQ(c.GetRepaintRequests(), before + 2);
}

TEST(Control, ShowHintFollowsParentUntilSetOwn) {
    TControl c(nullptr);
    EXPECT_TRUE(c.GetParentShowHint());
    // Writing the property is what ends the inheritance, as a side effect.
    c.SetShowHint(true);
    EXPECT_FALSE(c.GetParentShowHint());
    EXPECT_TRUE(c.HintShows());
}

} // namespace
} // namespace qel
