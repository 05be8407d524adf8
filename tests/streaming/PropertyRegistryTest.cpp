// The class table: inherited properties, redeclared ones, and misuse.
#include "toolkit/streaming/PropertyRegistry.h"
#include "tests/streaming/ProbeComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qel::test {
namespace {

std::vector<std::string> NamesOf(const TClassInfo& info) {
    std::vector<std::string> names;
    // Keeps the order of GetProperties(), which the test below compares element by element.
    for (const TPropertyInfo* p : info.GetProperties())
        names.push_back(p->GetName());
    return names;
}

TEST(PropertyRegistry, InheritedPropertiesComeFirstAndARedeclaredOneKeepsItsPlace) {
    const TClassInfo* two = TClassRegistry::Find("TProbeTwo");
    ASSERT_NE(two, nullptr);
    EXPECT_THAT(NamesOf(*two), ::testing::ElementsAre("Tag", "Count", "Shade", "Caption", "Active",
                                                      "Ratio", "Precise", "Kind", "Styles", "Lines",
                                                      "Data", "OnPing", "Extra"));
    // Pointers are compared: the redeclared Count is an entry of its own, while the inherited Tag
    // is the very object TComponent holds.
    EXPECT_NE(two->FindProperty("Count"), TClassRegistry::Find("TProbe")->FindProperty("Count"));
    EXPECT_EQ(two->FindProperty("Tag"), TClassRegistry::Find("TComponent")->FindProperty("Tag"));
    EXPECT_EQ(two->FindProperty("Colour"), nullptr);
    EXPECT_EQ(TClassRegistry::Find("TNoSuchClass"), nullptr);
}

TEST(PropertyRegistry, MisuseIsAProgrammingError) {
    // TProbe is already in the table from static initialisation, so a second registration under
    // that name throws.
    EXPECT_THROW(TClassBuilder<TProbe>("TProbe", "TComponent").Register(), std::logic_error);
    // An unknown base is accepted here and noticed only when the properties are asked for. The
    // orphan is found by name afterwards, so its name must not be reused by another test.
    TClassBuilder<TProbe>("TOrphanProbe", "TMissingBase").Register();
    EXPECT_THROW(TClassRegistry::Find("TOrphanProbe")->GetProperties(), std::logic_error);
}

TEST(PropertyRegistry, TheToolkitClassesAreRegisteredWithTheirBases) {
    for (const char* name :
         {"TForm", "TLabel", "TSpeedButton", "TBitBtn", "TRadioGroup", "TComboBox", "TEdit"}) {
        const TClassInfo* info = TClassRegistry::Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_NE(info->FindProperty("Left"), nullptr) << name;
        EXPECT_NE(info->FindProperty("Tag"), nullptr) << name;
    }
    // TControl is in the table as a base, yet Create returns null for it instead of throwing.
    EXPECT_EQ(TClassRegistry::Find("TControl")->Create(nullptr), nullptr);
}

} // namespace
} // namespace qel::test
