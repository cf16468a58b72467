#pragma once

// Replays a picture's calls into a drawing sink, the same calls a view hands
// it, so that playing draws exactly what the original calls drew. Nested
// pictures are played through the sink's DrawPicture and come back here;
// one top-level play
// and everything nested in it share a work budget and a depth limit, so a
// hostile picture that nests itself many times over ends in bounded time.

#include <SupportDefs.h>

class DrawingSink;
class PictureOpList;
struct PictureOp;

class PicturePlayer {
public:
	// Work units one top-level play may spend: one per call, plus one per
	// point and per 64 bytes of text and per 4 KiB of bitmap pixels.
	static constexpr int64 kBudget = 1000000;

	// B_OK, or B_NOT_ALLOWED when the budget ran out or the nesting was too
	// deep and some calls were skipped.
	static status_t Play(const PictureOpList& list, DrawingSink& sink);

private:
	struct Session {
		int32 depth = 0;
		int64 budgetLeft = kBudget;
		bool cutShort = false;
	};

	PicturePlayer(DrawingSink& sink, Session& session) :
		fSink(sink),
		fSession(session)
	{
	}

	void PlayList(const PictureOpList& list);
	bool Charge(const PictureOp& op);
	void PlayOp(const PictureOp& op);
	bool MayTouch(const PictureOp& op);
	bool MayTouchString(const PictureOp& op);
	bool PlayState(const PictureOp& op);
	bool PlayShape(const PictureOp& op);
	bool PlayOutline(const PictureOp& op);
	void PlayOther(const PictureOp& op);
	void PlayClipping(const PictureOp& op);
	void PlayFont(const PictureOp& op);
	void PlayLineArray(const PictureOp& op);
	void PlayString(const PictureOp& op);

	static thread_local Session* sSession;

	DrawingSink& fSink;
	Session& fSession;
	// States this play pushed and has not popped; a picture never pops a
	// state it did not push itself.
	int32 fPushes = 0;
};
