// How the pieces of one world reach each other. The World owns them all.
#pragma once

namespace loam {
class Blame;
class Effects;
class Events;
}  // namespace loam

namespace loam::headless {

class AreaKeeper;
class BanList;
class ContentRegistry;
class EventScope;
class InventoryStore;
class ObjectArchive;
class ObjectTable;
class PlayerRoster;
class Screen;
class SettingsStore;
class Storage;
class VoxelMap;
class WorldClock;
struct WorldOptions;

/// Made before the pieces are, so a constructor may keep it but not go through it.
struct Subsystems {
  const WorldOptions& options;
  SettingsStore& settings;
  Storage& storage;
  Screen& screen;
  Effects& effects;
  Blame& blame;
  EventScope& scope;
  WorldClock& clock;
  ContentRegistry& content;
  InventoryStore& inventories;
  VoxelMap& map;
  AreaKeeper& area;
  ObjectTable& objects;
  ObjectArchive& archive;
  BanList& bans;
  PlayerRoster& players;
  /// Null until the world has started.
  Events* events = nullptr;
};

}  // namespace loam::headless
