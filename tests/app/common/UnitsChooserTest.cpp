// The units list every side window shows: named for a screen reader, captioned, opened and
// chosen from the keyboard; a choice shown by the program announces nothing.
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "UnitsChooser.h"

namespace zorvanta {
namespace {

TEST(UnitsChooser, AScreenReaderAndTheKeyboardChooseTheUnits)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QComboBox* chooser = AddUnitsChooser(*layout);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chooser);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    // Windows reads the list's name, Linux its caption through the label relation.
    EXPECT_EQ(chooser->accessibleName(), "Units");
    EXPECT_FALSE(list->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(list->text(QAccessible::Value), "Metric (m)");
    bool captioned = false;
    for (const auto& [other, relation] : list->relations(QAccessible::Label))
        captioned = captioned || other->text(QAccessible::Name) == "Unita' Units";
    EXPECT_TRUE(captioned) << "the caption labels the list";
    ASSERT_NE(list->actionInterface(), nullptr);
    EXPECT_TRUE(list->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

    QSignalSpy chosen(chooser, &QComboBox::currentIndexChanged);
    ShowChosenUnits(*chooser, UnitSystem::UsCustomary);
    EXPECT_EQ(ChosenUnits(*chooser), UnitSystem::UsCustomary);
    EXPECT_EQ(chosen.count(), 0) << "shown by the program, not chosen";
    chooser->setFocus();
    QTest::keyClick(chooser, Qt::Key_Up);
    EXPECT_EQ(ChosenUnits(*chooser), UnitSystem::Metric);
    EXPECT_EQ(chosen.count(), 1) << "chosen by the user";
}

}  // namespace
}  // namespace zorvanta
