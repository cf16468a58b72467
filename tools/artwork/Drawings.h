#pragma once

// The drawing of every picture, each into a view of the picture's size over
// its background.

class BView;

// Printer with a sheet: the printable area pictures.
void DrawPortraitStandard(BView* view);
void DrawPortraitCentered(BView* view);
void DrawLandscapeStandard(BView* view);
void DrawLandscapeCentered(BView* view);

// Stacks of numbered sheets: the page order pictures.
void DrawCollateNormal(BView* view);
void DrawCollateReverse(BView* view);
void DrawNoCollateNormal(BView* view);
void DrawNoCollateReverse(BView* view);

// Ink on a page: the quality pictures.
void DrawQualityPoor(BView* view);
void DrawQualityNormal(BView* view);
void DrawQualityBest(BView* view);

// Paint cans: the printing mode pictures.
void DrawModeColor(BView* view);
void DrawModeMono(BView* view);

// The driver image's icons.
void DrawLargeIcon(BView* view);
void DrawMiniIcon(BView* view);
