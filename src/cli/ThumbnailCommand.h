#pragma once

class QString;
class QTextStream;

enum class ThumbnailLayers { Ground, GroundAndObjects };

// --thumbnail SIZE INPUT OUTPUT: the map of INPUT reduced to fit in SIZE x
// SIZE pixels, written to OUTPUT as PNG, for file managers; with --objects
// the objects' markers over it. A map that cannot be read leaves no file.
// Returns the exit status; failures go to `errors`.
int WriteMapThumbnail(const QString& input, int size, const QString& output, QTextStream& errors,
                      ThumbnailLayers layers = ThumbnailLayers::Ground);
