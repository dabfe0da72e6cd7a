/*
 * Serializes the data that follows a map's tile grid: a run of add-on records, fixed-size town and
 * site lists, an obelisk count, a numbered run of data blocks and a last object id, all
 * little-endian, with texts in code page 1251. The block makers lay out single town, hero, sign,
 * event, riddle and rumour records at fixed byte offsets. Callers collect these records in an
 * ObjectsPart, put each one's block number into an object tile with ObjectTile, and pass the part
 * to EncodeObjectsPart. WriteHeaderFacts patches player and victory fields into a file whose
 * header has already been written.
 */
#include "ObjectsPart.h"

#include "core/platform/LegacyText.h"

#include <QHash>
#include <QtEndian>

#include <cstring>

namespace {

// Appends the value's bytes in little-endian order whatever the host's byte order, growing `out`
// by sizeof(T).
template <typename T>
void Put(QByteArray& out, T value)
{
    const T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Overwrites sizeof(T) bytes in place. The array is not grown, so offset + sizeof(T) must already
// lie inside `out`.
template <typename T>
void PutAt(QByteArray& out, int offset, T value)
{
    const T little = qToLittleEndian(value);
    std::memcpy(out.data() + offset, &little, sizeof little);
}

// The inverse of the program's decoding; a character without a byte becomes '?'.
QByteArray Cp1251(const QString& text)
{
    // Built once, on first use, by decoding each byte from 1 to 255 with the program's own decoder
    // and mapping the resulting character back to that byte. Byte 0 is left out, so a NUL
    // character in the text becomes '?'. Where two bytes decode to the same character, the later
    // byte replaces the earlier one.
    static const QHash<QChar, char> bytes = [] {
        QHash<QChar, char> table;
        for (int byte = 1; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            table.insert(Decode(QByteArrayView(&c, 1), MapTextEncoding::Cp1251).at(0), c);
        }
        return table;
    }();
    QByteArray out;
    for (const QChar ch : text)
        out.append(bytes.value(ch, '?'));
    return out;
}

// Each entry takes three bytes: x, y and value. Slots left over up to `size` are written as 0xFF,
// 0xFF, `unusedValue`; for example, 3 towns in 72 slots are followed by 69 empty slots, 216 bytes
// in all. The padding loop does not run once entries reach `size`.
void PutList(QByteArray& out, const std::vector<ListEntry>& entries, int size, char unusedValue)
{
    for (const ListEntry& entry : entries) {
        out.append(static_cast<char>(entry.x));
        out.append(static_cast<char>(entry.y));
        out.append(static_cast<char>(entry.value));
    }
    for (int i = static_cast<int>(entries.size()); i < size; ++i) {
        out.append(2, '\xFF');
        out.append(unusedValue);
    }
}

// `fields` zero bytes, then `text` and its zero: the text ends the block.
QByteArray TextBlock(int fields, const QString& text)
{
    // Callers overwrite some of these zero fields afterwards, and the text always starts at offset
    // `fields`. For example, TextBlock(9, "ab") is 12 bytes: nine zeros, 'a', 'b' and a zero.
    QByteArray block(fields, '\0');
    block.append(Cp1251(text));
    block.append('\0');
    return block;
}

} // namespace

// The order of the writes below is the layout of the part in the file.
QByteArray EncodeObjectsPart(const ObjectsPart& part)
{
    QByteArray out;
    // The add-on count, followed by that many 15-byte records of zeros.
    Put<std::uint32_t>(out, part.addOns);
    QByteArray addOn(15, '\0');
    for (std::uint32_t i = 0; i < part.addOns; ++i)
        out.append(addOn);
    // Within their limits, the town list is always 216 bytes and the site list 432 bytes, so what
    // follows them has a fixed offset.
    PutList(out, part.towns, 72, '\0');
    PutList(out, part.sites, 144, '\xFF');
    out.append(static_cast<char>(part.obelisks));
    for (const std::uint16_t number : part.mapWideBlocks)
        Put<std::uint16_t>(out, number);
    // Blocks are numbered from 1, so this count entry is one past the last block number: six
    // blocks give 7. A zero word follows it, before the first block.
    Put<std::uint16_t>(out, static_cast<std::uint16_t>(part.blocks.size() + 1));
    Put<std::uint16_t>(out, 0);
    for (const QByteArray& block : part.blocks) {
        // Each block is prefixed by its length as 16 bits. The cast keeps only the low 16 bits, so
        // a block must stay under 65536 bytes.
        Put<std::uint16_t>(out, static_cast<std::uint16_t>(block.size()));
        out.append(block);
    }
    Put<std::uint32_t>(out, part.lastObjectId);
    return out;
}

MapTile ObjectTile(std::int16_t groundIndex, std::uint8_t type, std::uint8_t sprite, std::uint16_t value)
{
    // Value-initialised, so every byte not set below is zero.
    MapTile tile{};
    tile.groundIndex = qToLittleEndian(groundIndex);
    tile.unread2[0] = sprite == 0xFF ? 0 : 0x30; // a sprite file wherever there is a sprite
    tile.unread2[1] = sprite;
    // The value is shifted left by three within 16 bits and stored low byte first. Block number 5
    // becomes 40, giving bytes 0x28 and 0x00; values above 8191 lose their top bits.
    const auto shifted = static_cast<std::uint16_t>(value << 3);
    tile.unread2[2] = static_cast<std::uint8_t>(shifted & 0xFF);
    tile.unread2[3] = static_cast<std::uint8_t>(shifted >> 8);
    tile.unread2[4] = 0;
    tile.unread2[5] = 0xFF;
    tile.unread9[0] = type;
    return tile;
}

QByteArray TownBlock(std::uint8_t owner, const QString& name, std::uint8_t race, bool castle)
{
    // A 70-byte record: owner at 0, garrison at 8 to 12, name at 25, race at 38 and the castle
    // flag at 39.
    QByteArray block(70, '\0');
    block[0] = static_cast<char>(owner);
    std::memset(block.data() + 8, 0xFF, 5); // an empty garrison
    // Cut to 12 bytes, so the name fills at most offsets 25 to 36 and byte 37 stays zero after it.
    const QByteArray encoded = Cp1251(name).left(12);
    std::memcpy(block.data() + 25, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    block[38] = static_cast<char>(race);
    block[39] = castle ? 1 : 0;
    return block;
}

QByteArray HeroBlock()
{
    // 76 zero bytes, with 0xFF runs at offsets 2 to 6, 19 to 21 and 28 to 35.
    QByteArray block(76, '\0');
    std::memset(block.data() + 2, 0xFF, 5);  // no army
    std::memset(block.data() + 19, 0xFF, 3); // no artifacts
    std::memset(block.data() + 28, 0xFF, 8); // no skills
    return block;
}

QByteArray SignBlock(const QString& text)
{
    // The text starts at offset 9, and byte 0 is set to 1.
    QByteArray block = TextBlock(9, text);
    block[0] = 1;
    return block;
}

QByteArray EventBlock(const QString& text)
{
    // 49 fixed bytes come before the text. Offsets 29 and 30 hold 0xFFFF, byte 32 is 1, and the
    // six bytes 43 to 48 are one per colour.
    QByteArray block = TextBlock(49, text);
    block[0] = 1;
    PutAt<std::uint16_t>(block, 29, 0xFFFF); // no artifact
    block[32] = 1;
    std::memset(block.data() + 43, 1, 6); // every colour may trigger it
    return block;
}

QByteArray DayEventBlock(std::uint16_t day, std::uint16_t repeat, const QString& text)
{
    // Same layout as EventBlock, except that bytes 0 and 32 stay zero, the day goes at 33, the
    // repeat at 35, and byte 42 is set.
    QByteArray block = TextBlock(49, text);
    PutAt<std::uint16_t>(block, 29, 0xFFFF);
    PutAt<std::uint16_t>(block, 33, day);
    PutAt<std::uint16_t>(block, 35, repeat);
    block[42] = 1;
    std::memset(block.data() + 43, 1, 6);
    return block;
}

QByteArray RiddleBlock(const QString& question, const QStringList& answers)
{
    // The question begins at offset 136, after eight 13-byte answer slots starting at offset 32.
    // Slot i starts at 32 + 13i, so the last one spans 123 to 135. An answer cut to 12 bytes
    // therefore keeps a zero after it and never reaches the question. Answers past the eighth are
    // dropped, while byte 31 holds the count as given.
    QByteArray block = TextBlock(136, question);
    PutAt<std::uint16_t>(block, 29, 0xFFFF);
    block[31] = static_cast<char>(answers.size());
    for (qsizetype i = 0; i < answers.size() && i < 8; ++i) {
        const QByteArray answer = Cp1251(answers[i]).left(12);
        std::memcpy(block.data() + 32 + i * 13, answer.constData(), static_cast<std::size_t>(answer.size()));
    }
    return block;
}

// Eight zero bytes, then the text and its zero.
QByteArray RumourBlock(const QString& text) { return TextBlock(8, text); }

// `file` must already hold at least 48 header bytes, since PutAt and indexing never grow it. The
// per-colour arrays go to four runs of six bytes at offsets 8, 14, 20 and 38.
void WriteHeaderFacts(QByteArray& file, const HeaderFacts& facts)
{
    PutAt<std::uint16_t>(file, 4, facts.difficulty);
    int colourCount = 0;
    int humanCount = 0;
    int humanOnly = 0;
    for (int colour = 0; colour < 6; ++colour) {
        file[8 + colour] = static_cast<char>(facts.present[colour]);
        file[14 + colour] = static_cast<char>(facts.human[colour]);
        file[20 + colour] = static_cast<char>(facts.computer[colour]);
        file[38 + colour] = static_cast<char>(facts.races[colour]);
        // The counts add the flag bytes as numbers, so the flags are expected to be 0 or 1. For
        // the sample map, colours 0 and 2 are present, human and computer, which gives 2 present,
        // 2 human and 0 human-only.
        colourCount += facts.present[colour];
        humanCount += facts.human[colour];
        humanOnly += facts.human[colour] && !facts.computer[colour];
    }
    file[26] = static_cast<char>(colourCount);
    file[27] = static_cast<char>(humanOnly);
    file[28] = static_cast<char>(humanCount);
    file[29] = static_cast<char>(facts.victory);
    PutAt<std::uint16_t>(file, 32, facts.victoryParameter1);
    file[34] = static_cast<char>(facts.loss);
    PutAt<std::uint16_t>(file, 35, facts.lossParameter1);
    PutAt<std::uint16_t>(file, 44, facts.victoryParameter2);
    PutAt<std::uint16_t>(file, 46, facts.lossParameter2);
}
