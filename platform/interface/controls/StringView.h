#pragma once

// A line of text that the user cannot change: drawn in the view's frame
// on one line, vertically centred and aligned as told, and cut off where
// the frame ends. The scripted user reads its text for `expect`, finding
// it by its view name or its position.

#include <InterfaceDefs.h>
#include <ScriptedControl.h>
#include <String.h>
#include <View.h>

class _EXPORT BStringView : public BView, public BScriptedControl {
public:
	BStringView(BRect frame, const char* name, const char* text,
		uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, uint32 flags = B_WILL_DRAW);
	~BStringView() override;

	void Draw(BRect updateRect) override;
	// Takes its parent's background colour.
	void AttachedToWindow() override;

	// Redraws when the text changes.
	void SetText(const char* text);
	const char* Text() const { return fText.String(); }
	void SetAlignment(alignment flag);
	alignment Alignment() const { return fAlignment; }

	// BScriptedControl: no label; the text; no input of its own.
	BView* ScriptView() override { return this; }
	const char* ScriptLabel() const override { return nullptr; }
	BString ScriptValue() const override { return fText; }
	bool ScriptEnabled() const override { return true; }
	status_t ScriptInput(script_action action, const char* argument, BInputPlan* plan) override;

private:
	BString fText;
	alignment fAlignment = B_ALIGN_LEFT;
};
