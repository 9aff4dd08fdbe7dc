#pragma once
// Where the card pages put each card: eight slots of 4.0 x 2.625 in per page
// (two columns, four rows), infantry cards half a slot high and paired in one
// slot, then the bunker cards of up to ten bunkers each. The first card opens a
// new page.

struct CardSlot {
    int column = 0;
    int row = 0;
    int half = 0;  // infantry: 0 the upper half, 1 the lower
    bool newPage = false;
};

struct BunkerSlot {
    int column = 0;
    int row = 0;
    int slotInGroup = 0;  // the bunker's line on its card, 0 to 9
    int bunkerGroup = 0;  // the card's number, from 1
    bool newPage = false;
};

class CardPlacement {
public:
    static constexpr int BUNKERS_PER_CARD = 10;

    // The slot of the next model card; infantry cards share a slot, and a
    // non-infantry card after an unpaired infantry card leaves its lower half empty.
    CardSlot PlaceModelCard(bool infantry);
    // The card and line of the next bunker. Each bunker card starts in the slot
    // after the last card, whatever half of it an infantry card left free.
    BunkerSlot PlaceBunker();

private:
    // Moves on to the next row and page as column and row require.
    bool Wrap();

    int column = 0;
    int row = 4;
    int half = 0;
    bool halfPending = false;
    int bunkerGroup = 0;
    int bunkerCounter = BUNKERS_PER_CARD;
};
