// Where the main window's controls stand, in twips, for a client area `width` twips wide.
#pragma once

namespace glyphora::layout {

inline constexpr int kMinimumWidth = 6960;
inline constexpr int kDesignHeight = 6804;   ///< client height of the window as first shown
inline constexpr int kStatusBarHeight = 300; ///< the status bar below the client area

// Toolbar frame and its buttons.
inline constexpr int kToolbarLeft = 0, kToolbarTop = 60, kToolbarWidth = 6732;
inline constexpr int kToolButtonSize = 252;

// The display area: Left 120, Top 480, Height 2532, Width = width - 500.
inline constexpr int kDisplayLeft = 120, kDisplayTop = 480, kDisplayHeight = 2532;
inline constexpr int kDisplayWidthLess = 500;

// Field boxes and their labels; the hide check boxes stand left of them, level with each box.
inline constexpr int kFieldLeft = 540;
inline constexpr int kFieldWidthLess = 800;     ///< Gardiner, meaning, comment, enriched
inline constexpr int kTransLitWidthLess = 1400; ///< the transliteration box
inline constexpr int kGuessGap = 100;           ///< cmdTransGuess right of TransLitTxt
inline constexpr int kGuessWidth = 660;
inline constexpr int kHideLeft = 180, kHideWidth = 270;
inline constexpr int kLabelHeight = 225;
inline constexpr int kBoxHeight = 330;
inline constexpr int kTransLitHeight = 405;

inline constexpr int kHideLabelLeft = 90, kHideLabelTop = 3075, kHideLabelWidth = 360;
inline constexpr int kGardinerLabelTop = 3075, kGardinerTop = 3300;
inline constexpr int kTransLitLabelTop = 3690, kTransLitTop = 3915;
inline constexpr int kMeaningLabelTop = 4380, kMeaningTop = 4605;
inline constexpr int kCommentLabelTop = 4995, kCommentTop = 5220;

// The navigation row.
inline constexpr int kNavigationTop = 5715, kNavigationHeight = 375;
inline constexpr int kFirstLeft = 540, kPrevLeft = 1260, kNextLeft = 1980, kLastLeft = 2700;
inline constexpr int kNavigationButtonWidth = 660;
inline constexpr int kNumberLabelLeft = 3540, kNumberLabelWidth = 300;
inline constexpr int kNumberLeft = 3840, kNumberWidth = 1080;
inline constexpr int kGoLeft = 5040, kGoWidth = 600;

// The position bar: at most width - 400 wide.
inline constexpr int kProgressLeft = 200, kProgressTop = 6315, kProgressHeight = 150;

// Below the designed area, seen only when the window is made taller.
inline constexpr int kEnrichedLabelTop = 6840, kEnrichedTop = 7065, kEnrichedHeight = 495;
inline constexpr int kHiddenButtonsTop = 7680;

} // namespace glyphora::layout
