// Menus without a window: the items kept in order and found, the marks of
// radio and plain menus, what the field shows, separators, and the keys
// each item's trigger is.

#include <gtest/gtest.h>

#include <MenuField.h>
#include <MenuItem.h>
#include <Message.h>
#include <PopUpMenu.h>

namespace {

BPopUpMenu*
PaperMenu()
{
	BPopUpMenu* menu = new BPopUpMenu("<select>");
	menu->AddItem(new BMenuItem("Letter", new BMessage('lett')));
	menu->AddItem(new BMenuItem("Legal", new BMessage('lega')));
	menu->AddSeparatorItem();
	menu->AddItem(new BMenuItem("A4", new BMessage('a4  ')));
	menu->AddItem(new BMenuItem("Feed", nullptr));
	return menu;
}

} // namespace


TEST(Menu, KeepsItsItemsInOrderAndFindsThem)
{
	BPopUpMenu* menu = PaperMenu();
	ASSERT_EQ(menu->CountItems(), 5);
	EXPECT_STREQ(menu->ItemAt(1)->Label(), "Legal");
	EXPECT_EQ(menu->ItemAt(5), nullptr);
	EXPECT_EQ(menu->ItemAt(-1), nullptr);
	EXPECT_EQ(menu->IndexOf(menu->FindItem("A4")), 3);
	EXPECT_EQ(menu->FindItem('lega'), menu->ItemAt(1));
	EXPECT_EQ(menu->FindItem("Tabloid"), nullptr);
	EXPECT_EQ(menu->ItemAt(0)->Menu(), menu);

	// An item belongs to one menu; a removed item is the caller's again.
	BMenuItem* a4 = menu->FindItem("A4");
	BPopUpMenu other("other");
	EXPECT_FALSE(other.AddItem(a4));
	BMenuItem beyond("B5", nullptr);
	EXPECT_FALSE(menu->AddItem(&beyond, 9));
	EXPECT_EQ(menu->RemoveItem(3), a4);
	EXPECT_EQ(a4->Menu(), nullptr);
	EXPECT_EQ(menu->IndexOf(a4), -1);
	EXPECT_TRUE(other.AddItem(a4, 0));
	EXPECT_EQ(other.IndexOf(a4), 0);
	delete menu;
}


TEST(Menu, ARadioMenuKeepsOneMarkAPlainMenuMany)
{
	BPopUpMenu* radio = PaperMenu();
	EXPECT_TRUE(radio->IsRadioMode());
	EXPECT_EQ(radio->FindMarked(), nullptr);
	radio->ItemAt(1)->SetMarked(true);
	radio->ItemAt(3)->SetMarked(true);
	EXPECT_FALSE(radio->ItemAt(1)->IsMarked());
	EXPECT_EQ(radio->FindMarked(), radio->ItemAt(3));
	// A marked item added to a radio menu takes the mark.
	BMenuItem* marked = new BMenuItem("B5", nullptr);
	marked->SetMarked(true);
	radio->AddItem(marked);
	EXPECT_EQ(radio->FindMarked(), marked);
	EXPECT_FALSE(radio->ItemAt(3)->IsMarked());

	BPopUpMenu* plain = PaperMenu();
	plain->SetRadioMode(false);
	plain->ItemAt(0)->SetMarked(true);
	plain->ItemAt(1)->SetMarked(true);
	EXPECT_TRUE(plain->ItemAt(0)->IsMarked());
	EXPECT_TRUE(plain->ItemAt(1)->IsMarked());
	// Radio mode turned on keeps the first mark only.
	plain->SetRadioMode(true);
	EXPECT_TRUE(plain->ItemAt(0)->IsMarked());
	EXPECT_FALSE(plain->ItemAt(1)->IsMarked());
	delete radio;
	delete plain;
}


// The field shows the marked item, the menu's name while none is marked,
// and always the name when the menu does not take the label from the mark.
TEST(MenuField, ShowsTheMarkedItemOrTheMenusName)
{
	BMenuField field(BRect(0, 0, 200, 30), "paper", "Paper size: ", PaperMenu());
	BMenu* menu = field.Menu();
	EXPECT_STREQ(field.MenuItem()->Label(), "<select>");
	EXPECT_EQ(field.MenuItem()->Submenu(), menu);
	menu->ItemAt(1)->SetMarked(true);
	EXPECT_STREQ(field.MenuItem()->Label(), "Legal");
	menu->ItemAt(1)->SetLabel("Legal (8.5x14in)");
	EXPECT_EQ(field.ScriptValue(), "Legal (8.5x14in)");
	menu->ItemAt(1)->SetMarked(false);
	EXPECT_STREQ(field.MenuItem()->Label(), "<select>");

	menu->SetLabelFromMarked(false);
	menu->ItemAt(0)->SetMarked(true);
	EXPECT_STREQ(field.MenuItem()->Label(), "<select>");

	// The divider starts past the label; a field without a label is named
	// by its menu.
	EXPECT_GT(field.Divider(), field.StringWidth("Paper size: "));
	BMenuField unlabelled(BRect(0, 0, 100, 30), nullptr, "", new BPopUpMenu("<Zoom>"));
	EXPECT_EQ(unlabelled.Divider(), 0);
	EXPECT_STREQ(unlabelled.ScriptLabel(), "<Zoom>");
	EXPECT_STREQ(field.ScriptLabel(), "Paper size: ");
}


TEST(Menu, ASeparatorIsNeverEnabledNorMarked)
{
	BPopUpMenu* menu = PaperMenu();
	BMenuItem* separator = menu->ItemAt(2);
	ASSERT_NE(dynamic_cast<BSeparatorItem*>(separator), nullptr);
	separator->SetEnabled(true);
	separator->SetMarked(true);
	EXPECT_FALSE(separator->IsEnabled());
	EXPECT_FALSE(separator->IsMarked());
	delete menu;
}


// Each label gets the first letter or digit not taken by an earlier item;
// a trigger of the item's own is kept, and kept from the others, when the
// label holds it.
TEST(Menu, TriggersAreTheFirstFreeLetterOfEachLabel)
{
	struct Item {
		const char* label;
		char own;
		int32 trigger;
	};
	const Item items[] = {
		{"Letter", 0, 0},
		{"Legal", 0, 1},
		{"A4", 0, 0},
		{"A5", 0, 1},
		{"Tabloid", 'b', 2},
		{"Ballot", 0, 4},
		{"(x)", 0, 1},
		{"--", 0, -1},
		{"Envelope", 'z', -1},
	};
	BPopUpMenu menu("triggers");
	for (const Item& item : items) {
		BMenuItem* added = new BMenuItem(item.label, nullptr);
		added->SetTrigger(item.own);
		menu.AddItem(added);
	}
	menu.AddSeparatorItem();
	std::vector<int32> triggers = menu._Triggers();
	ASSERT_EQ(triggers.size(), std::size(items) + 1);
	for (size_t i = 0; i < std::size(items); i++)
		EXPECT_EQ(triggers[i], items[i].trigger) << items[i].label;
	EXPECT_EQ(triggers.back(), -1);
}
