#pragma once

// A list of rows (ListItem.h) of which the user selects one: a click on a
// row selects it, a click below the last row selects none, Up and Down
// (and Home, End) move the selection, keeping it in sight inside a scroll
// view, whose bar follows the rows' total height. A change of the
// selection, by the user or by the program, sends the selection message;
// a double click on a row, or Enter or Space, sends the invocation
// message. Both go to the target, the window unless one was set before the
// list was attached.
//
// The list owns the rows it holds and deletes them with itself; a row
// taken out with RemoveItem is the caller's again.

#include <vector>

#include <Invoker.h>
#include <ScriptedControl.h>
#include <View.h>

class BListItem;

enum list_view_type {
	B_SINGLE_SELECTION_LIST,
	B_MULTIPLE_SELECTION_LIST,
};

class _EXPORT BListView : public BView, public BInvoker, public BScriptedControl {
public:
	BListView(BRect frame, const char* name, list_view_type type = B_SINGLE_SELECTION_LIST,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
		uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE);
	~BListView() override;

	void Draw(BRect updateRect) override;
	void AttachedToWindow() override;
	void FrameResized(float newWidth, float newHeight) override;
	void MouseDown(BPoint where) override;
	void KeyDown(const char* bytes, int32 numBytes) override;
	void MakeFocus(bool focus = true) override;

	// Takes item over; false for null or an index beyond the end.
	bool AddItem(BListItem* item);
	bool AddItem(BListItem* item, int32 index);
	BListItem* RemoveItem(int32 index);
	bool RemoveItem(BListItem* item);
	// Deletes every row.
	void MakeEmpty();
	BListItem* ItemAt(int32 index) const;
	int32 CountItems() const { return (int32)fItems.size(); }
	bool IsEmpty() const { return fItems.empty(); }
	int32 IndexOf(BListItem* item) const;
	// The row under point, -1 for none.
	int32 IndexOf(BPoint point) const;
	BRect ItemFrame(int32 index) const;

	// Selects the row; extend keeps the others selected in a multiple
	// selection list. A disabled row or a bad index changes nothing.
	void Select(int32 index, bool extend = false);
	void Deselect(int32 index);
	void DeselectAll();
	// The index-th selected row, -1 when there are not so many.
	int32 CurrentSelection(int32 index = 0) const;
	bool IsItemSelected(int32 index) const;
	// Scrolls so that the first selected row is in sight.
	void ScrollToSelection();
	list_view_type ListType() const { return fType; }
	void SetListType(list_view_type type) { fType = type; }

	// Take the message over (null clears it).
	void SetSelectionMessage(BMessage* message);
	BMessage* SelectionMessage() const { return fSelectionMessage; }
	uint32 SelectionCommand() const;
	void SetInvocationMessage(BMessage* message) { SetMessage(message); }
	BMessage* InvocationMessage() const { return Message(); }
	uint32 InvocationCommand() const { return Command(); }

	// Hook: the selection changed.
	virtual void SelectionChanged();
	// Sends a copy of the message with "when", "source" and "index" (each
	// selected row) added.
	status_t Invoke(BMessage* message = nullptr) override;

	// BScriptedControl: no label of its own (a list is named by its view
	// name); the selected row's text; `select TEXT` clicks that row, or,
	// when it is out of sight, the nearest row in sight and then arrow
	// keys to it.
	BView* ScriptView() override { return this; }
	const char* ScriptLabel() const override { return nullptr; }
	BString ScriptValue() const override;
	bool ScriptEnabled() const override { return true; }
	status_t ScriptInput(script_action action, const char* argument, BInputPlan* plan) override;

private:
	void _SelectionChanged();
	// The next selectable row from index in direction, or -1.
	int32 _Step(int32 index, int32 direction) const;
	void _FixupScrollBar();
	float _TotalHeight() const;

	std::vector<BListItem*> fItems;
	list_view_type fType;
	BMessage* fSelectionMessage = nullptr;
};
