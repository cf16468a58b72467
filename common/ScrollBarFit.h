#pragma once

// How the scrolled views of both images (the print preview, the band
// window) fit a scroll bar to what they show along one axis: the visible
// size over the extent as the proportion, a range that is never negative,
// and steps of an eighth and a half of the visible size. An extent of
// nothing is all in view. Nothing happens without a bar.

class BScrollBar;

void FitScrollBar(BScrollBar* bar, float visible, float extent);
