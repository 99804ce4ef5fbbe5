// Buys everything that has a price, through the game's own purchase code, and checks the books.
// Each thing is always bought in the same way, so the records alone tell what must have been paid.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Playtest;

class Shopper {
 public:
  /// In a game that shows its menu.
  Shopper();

  /// A full wallet and nothing bought, in one write.
  static void StartOver();
  /// Opens the screens whose buttons the purchases stand for.
  static void OpenShops(Playtest& playtest);
  void BuyEverything() const;

  int CountOwned() const;
  /// Empty when exactly what is owned has been paid for.
  std::string Discrepancy() const;

 private:
  struct Ware {
    int coins = 0, diamonds = 0;
    std::function<bool()> isOwned;
    std::function<void()> buy;
  };

  void ListSongs();
  void ListAnimals();
  void ListShopItems();

  std::vector<Ware> wares_;
};
