#pragma once
// Kept for the record format's history; it has no role.

class GameDataModule {};
