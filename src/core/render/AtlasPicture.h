#pragma once

class QImage;

// Draws `picture` onto `atlas` at (0, 0), one pixel to one pixel; what lies
// beyond the atlas is dropped. A picture without alpha is copied; one with
// alpha is blended over what the atlas holds (see the definition for the rule).
void DrawAtlasPicture(QImage& atlas, const QImage& picture);
