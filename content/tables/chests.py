"""The mystery, level and custom chests."""
from bake import write
from tables import tab_separated

OFFER = "id serverId forSale start end saleStart saleEnd price salePrice icon".split()

write("Data/d_mystrychest.txt",
      tab_separated("Mystery chests", OFFER + "buyTimes dropGear certain chance".split()) + "!\n" +
      tab_separated("Level chests", "itemId level icon".split()))
write("Data/d_customchest.txt",
      tab_separated("Custom chests", OFFER + "selectLimit rewardList gearDropList buyTimes".split()))
