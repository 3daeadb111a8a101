package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class YouthLifeQualityScaleTest {
  private static final Deliverable SCALE = Deliverable.YouthLifeQualityScale;
  private static final String TEMPLATE = Sheets.template(Results.numbered(130));

  private static String total(String answers, String template) {
    List<String> results = Results.of(SCALE, answers, template);
    assertEquals(1, results.size());
    return results.get(0);
  }

  @Test
  public void eachItemComparesOnlyTheOptionsOfItsRow() {
    Object[][] rows = {
      {1, "o0", 1}, {1, "o3", 4}, {2, "o4", 1}, {2, "o7", 4},
      {3, "o8", 1}, {3, "o13", 2}, {10, "o18", 3}, {12, "o23", 4}, {13, "o8", 1}, {19, "o23", 4},
      {10, "o9", 0}, {3, "o4", 0},
      {4, "o28", 1}, {4, "o31", 4},
      {5, "o36", 2}, {6, "o44", 4}, {14, "o40", 3}, {17, "o32", 1}, {5, "o33", 0},
      {7, "o51", 4}, {8, "o52", 1}, {9, "o59", 4}, {11, "o62", 3},
      {15, "o70", 4}, {18, "o64", 1}, {15, "o66", 2}, {15, "o65", 0},
      {16, "o75", 4}, {20, "o76", 1}, {20, "o79", 4},
    };
    for (Object[] row : rows) {
      int item = (Integer) row[0];
      // Items 1 to 20 are always forward, whatever their direction says.
      for (String direction : new String[] {"1", "0", "2"})
        assertEquals(item + " " + row[1] + " " + direction, "总分=" + row[2],
            total(Results.onlyItem(item, (String) row[1], direction), TEMPLATE));
    }
    assertEquals("总分=4", total("[{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{\"checkItems\":\"o79\"}]", TEMPLATE));
  }

  @Test
  public void itemsFromTwentyOneOnAreReversedUnlessTheirDirectionIsOne() {
    Object[][] rows = {
      {21, "o80", "1", 1}, {21, "o80", "0", 4}, {21, "o80", "2", 4}, {21, "o80", "", 4}, {21, "o80", " 1", 4},
      {21, "o96", "1", 2}, {21, "o96", "0", 3}, {21, "o112", "1", 3}, {21, "o112", "0", 2},
      {21, "o128", "1", 4}, {21, "o128", "0", 1},
      {21, "o81", "0", 0}, {21, "o129", "0", 0}, {21, "o79", "1", 0},
      {40, "o80", "1", 1}, {40, "o96", "0", 3}, {200, "o128", "1", 4},
    };
    for (Object[] row : rows)
      assertEquals(row[0] + " " + row[1] + " " + row[2], "总分=" + row[3],
          total(Results.onlyItem((Integer) row[0], (String) row[1], (String) row[2]), TEMPLATE));
    String noDirection = "[{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{\"checkItems\":\"o80\"}]";
    assertEquals("总分=4", total(noDirection, TEMPLATE));
  }

  @Test
  public void sumsTheWholeSheet() {
    String[] highest = {"o3", "o7", "o23", "o31", "o44", "o44", "o51", "o55", "o59", "o23",
        "o63", "o23", "o23", "o44", "o70", "o75", "o44", "o70", "o23", "o79"};
    List<String> pairs = new ArrayList<>();
    for (String text : highest) {
      pairs.add(text);
      pairs.add("0");
    }
    for (int n = 21; n <= 49; n++) {
      pairs.add(n % 2 == 0 ? "o128" : "o80");
      pairs.add(n % 2 == 0 ? "1" : "0");
    }
    assertEquals("总分=196", total(Sheets.directedAnswers(pairs.toArray(new String[0])), TEMPLATE));
    assertEquals("总分=0", total("[]", TEMPLATE));
  }

  @Test
  public void aTextSharedByTwoOptionsOfARowScoresAsTheOneComparedFirst() {
    String[] names = Results.numbered(129);
    names[80] = "same";
    names[96] = "same";
    String template = Sheets.template(names);
    assertEquals("总分=1", total(Results.onlyItem(21, "same", "1"), template));
    assertEquals("总分=4", total(Results.onlyItem(21, "same", "0"), template));
  }

  @Test
  public void readsExactlyTheRowsPositions() {
    String unreadBroken = Sheets.template(Results.numbered(129)).replace("\"o9\"", "9").replace("\"o127\"", "127");
    assertEquals("总分=4", total(Results.onlyItem(21, "o128", "1"), unreadBroken));
    assertEquals(Host.ERROR_REPLY, Host.call(SCALE, "[]", Sheets.template(Results.numbered(128))));
    assertEquals(Host.ERROR_REPLY, Host.call(SCALE, "[]", unreadBroken.replace("\"o128\"", "128")));
  }
}
