#pragma once

// The printer setup window's vocabulary: its size, the codes its controls
// send and the labels the user (and the scripted user) knows them by.

#include <SupportDefs.h>

namespace PrinterSetupSpace {

inline constexpr int kWidth = 320;
inline constexpr int kHeight = 247;

// The model list's selection, "Save" and "Don't save".
inline constexpr uint32 kMsgModelChanged = 'MSG1';
inline constexpr uint32 kMsgSave = 'MSG2';
inline constexpr uint32 kMsgDontSave = 'MSG3';

inline constexpr const char* kModelBox = "Printer model";
inline constexpr const char* kModelList = "Model";
inline constexpr const char* kScrollView = "scroll_view";
inline constexpr const char* kUnitsBox = "Units";
inline constexpr const char* kInch = "Inch";
inline constexpr const char* kCentimetre = "cm";
inline constexpr const char* kMemoryBox = "Memory";
inline constexpr const char* kMemorySlider = "Physical memory used";
inline constexpr const char* kSave = "Save";
inline constexpr const char* kDontSave = "Don't save";

inline constexpr const char* kSemaphoreName = "printer_setup_sem";

} // namespace PrinterSetupSpace
