package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.List;
import org.junit.Test;

public class SuicideAttitudeScaleTest {
  private static final Deliverable SCALE = Deliverable.SuicideAttitudeScale;
  private static final String TEMPLATE = Sheets.template(Results.numbered(6));

  private static List<String> factors(int f1, int f2, int f3, int f4) {
    return List.of("对自杀行为性质的认识（F1）=" + f1, "对自杀者的态度（F2）=" + f2,
        "对自杀者家属的态度（F3）=" + f3, "对安乐死的态度（F4）=" + f4);
  }

  @Test
  public void sumsFourFactorsForwardForOneAndReversedForZero() {
    Object[][] rows = {
      {"[]", factors(0, 0, 0, 0)},
      {Sheets.repeated(29, "o0", "1"), factors(9, 10, 5, 5)},
      {Sheets.repeated(29, "o0", "0"), factors(45, 50, 25, 25)},
      {Sheets.repeated(29, "o4", "1"), factors(45, 50, 25, 25)},
      {Sheets.repeated(29, "o2", "0"), factors(27, 30, 15, 15)},
      {Sheets.repeated(40, "o0", "1"), factors(9, 10, 5, 5)},
      {Sheets.repeated(29, "o5", "1"), factors(0, 0, 0, 0)},
      {Results.onlyItem(5, "o1", "1"), factors(0, 0, 0, 2)},
      {Results.onlyItem(5, "o1", "0"), factors(0, 0, 0, 4)},
      {Results.onlyItem(28, "o3", "0"), factors(0, 0, 2, 0)},
      {Results.onlyItem(30, "o4", "1"), factors(0, 0, 0, 0)},
    };
    for (Object[] row : rows) assertEquals((String) row[0], row[1], Results.of(SCALE, (String) row[0], TEMPLATE));
  }

  @Test
  public void otherDirectionsAddNothing() {
    for (String direction : new String[] {"2", "", " 1", "1 ", "01", "-0"})
      assertEquals(direction, factors(0, 0, 0, 0), Results.of(SCALE, Sheets.repeated(29, "o4", direction), TEMPLATE));
    String faulty = "[{\"checkItems\":\"o4\"},{\"checkItems\":\"o4\",\"scoreDirection\":1},{\"checkItems\":\"o4\",\"scoreDirection\":null}]";
    assertEquals(factors(0, 0, 0, 0), Results.of(SCALE, faulty, TEMPLATE));
  }

  @Test
  public void aTextSharedByTwoOptionsScoresAsTheLowerOne() {
    String template = Sheets.template("o0", "same", "o2", "same", "o4");
    assertEquals(factors(4, 0, 0, 0), Results.of(SCALE, Results.onlyItem(1, "same", "0"), template));
  }

  @Test
  public void anOptionListOnePositionShortGivesTheErrorReply() {
    assertEquals(Host.ERROR_REPLY, Host.call(SCALE, "[]", Sheets.template(Results.numbered(4))));
  }
}
