-- Tables of the personnel and payroll database, with the rows a new database starts with.
-- Text columns compare without regard to letter case; amounts and day counts are numbers.

-- Operator accounts: name and encoded password
CREATE TABLE users (
    username TEXT COLLATE NOCASE,
    password TEXT
);

-- Headcount statistics: departments and units with their employee counts
CREATE TABLE LYYgRenTotal (
    YgPart TEXT COLLATE NOCASE,
    YgPartR INTEGER,
    Ygunit TEXT COLLATE NOCASE,
    YgunitR INTEGER
);

-- Scratch table emptied by data initialisation
CREATE TABLE LYYgAllTotal (
    YgId TEXT COLLATE NOCASE
);

-- Company full name and short name
CREATE TABLE FactoryName (
    Factoryname TEXT COLLATE NOCASE,
    facatorynames TEXT COLLATE NOCASE
);

-- Native places
CREATE TABLE LYGuang (
    YgGuang TEXT COLLATE NOCASE
);

-- Departments
CREATE TABLE LYPart (
    YgPart TEXT COLLATE NOCASE
);

-- Units with their code letters
CREATE TABLE LYUnit (
    Ygunit TEXT COLLATE NOCASE,
    YgunitE TEXT COLLATE NOCASE
);

-- Ethnic groups
CREATE TABLE LYMing (
    YgMing TEXT COLLATE NOCASE
);

-- Shift teams
CREATE TABLE LYClass (
    Ygclass TEXT COLLATE NOCASE
);

-- Positions
CREATE TABLE LYZu (
    Ygzu TEXT COLLATE NOCASE
);

-- Leaving categories
CREATE TABLE LYLeave (
    YgLeave TEXT COLLATE NOCASE
);

-- Reward and punishment items with their signed amounts
CREATE TABLE LYGandF (
    YgG TEXT COLLATE NOCASE,
    YgF REAL
);

-- Education levels
CREATE TABLE LYStudy (
    Ygstudy TEXT COLLATE NOCASE
);

-- Employee register with each employee's salary settings
CREATE TABLE LYYgBase (
    YgId TEXT COLLATE NOCASE,
    Ygname TEXT COLLATE NOCASE,
    Ygguang TEXT COLLATE NOCASE,
    Ygming TEXT COLLATE NOCASE,
    Ygsex TEXT COLLATE NOCASE,
    Ygmarried TEXT COLLATE NOCASE,
    Ygbirth TEXT COLLATE NOCASE,
    Ygstudy TEXT COLLATE NOCASE,
    YgPart TEXT COLLATE NOCASE,
    Ygunit TEXT COLLATE NOCASE,
    Ygclass TEXT COLLATE NOCASE,
    Ygzu TEXT COLLATE NOCASE,
    Yguid TEXT COLLATE NOCASE,
    YgInFactory TEXT COLLATE NOCASE,
    Ygborn TEXT COLLATE NOCASE,
    Ygwork TEXT COLLATE NOCASE,
    YgYesOrNo TEXT COLLATE NOCASE,
    Ygdaypay REAL DEFAULT 0,
    Ygalldaypay REAL DEFAULT 0,
    Ygxenpay REAL DEFAULT 0,
    Ygzupay REAL DEFAULT 0,
    Ygsopay REAL DEFAULT 0,
    Ygotherpay REAL DEFAULT 0,
    Yggoodpay REAL DEFAULT 0,
    Yglostpay REAL DEFAULT 0,
    Ygusepay REAL DEFAULT 0,
    Ygaddpay REAL DEFAULT 0
);

-- One employee number per employee
CREATE UNIQUE INDEX LYYgBase_YgId ON LYYgBase (YgId);

-- Monthly wage rows, one per employee, year and month
CREATE TABLE LYYgPay (
    YgId TEXT COLLATE NOCASE,
    Ygname TEXT COLLATE NOCASE,
    Ygunit TEXT COLLATE NOCASE,
    Ygworkday REAL,
    Ygjobpay REAL,
    Ygaddpay REAL,
    Ygzupay REAL,
    Ygaddworkpay REAL,
    Ygallworkpay REAL,
    Ygcapay REAL,
    Ygotherpay REAL,
    Ygzucenca REAL,
    Ygorderpay REAL,
    Ygshenpay REAL,
    Ygsatpay REAL,
    Ygfupay REAL,
    Ygcostpay REAL,
    Ygcappay REAL,
    Ygtipay REAL,
    Ygothercostpay REAL,
    Ygallothercostpay REAL,
    Ygmustpay REAL,
    Ygyear TEXT COLLATE NOCASE,
    Ygmonth TEXT COLLATE NOCASE,
    Ygsex TEXT COLLATE NOCASE,
    Ygqinday REAL,
    Ygqintype TEXT COLLATE NOCASE,
    Ygzu TEXT COLLATE NOCASE,
    Ygclass TEXT COLLATE NOCASE,
    YgaddworkpayMust REAL,
    Ygyearmonth TEXT COLLATE NOCASE,
    YgYesOrNo TEXT COLLATE NOCASE,
    YgNumId TEXT COLLATE NOCASE
);

-- Leave records
CREATE TABLE LYXensat (
    YgId TEXT COLLATE NOCASE,
    Ygname TEXT COLLATE NOCASE,
    Ygunit TEXT COLLATE NOCASE,
    Ygstartday TEXT COLLATE NOCASE,
    Ygstarttime TEXT COLLATE NOCASE,
    Ygendday TEXT COLLATE NOCASE,
    Ygendtime TEXT COLLATE NOCASE,
    Ygnumday REAL,
    Ygsatwhat TEXT COLLATE NOCASE,
    Ygsatwhy TEXT COLLATE NOCASE,
    Yguser TEXT COLLATE NOCASE,
    Ygmonth TEXT COLLATE NOCASE,
    Ygyear TEXT COLLATE NOCASE
);

-- Job transfers, one row per employee number held before a transfer
CREATE TABLE LYYgJobMove (
    YgId TEXT COLLATE NOCASE,
    Ygname TEXT COLLATE NOCASE,
    Ygmoveday TEXT COLLATE NOCASE,
    YgFUnit TEXT COLLATE NOCASE,
    YgSUnit TEXT COLLATE NOCASE,
    YgFZu TEXT COLLATE NOCASE,
    YgSZu TEXT COLLATE NOCASE,
    YgPart TEXT COLLATE NOCASE,
    YgPartS TEXT COLLATE NOCASE,
    YgIdS TEXT COLLATE NOCASE
);

-- Leaving records, one per employee who has left
CREATE TABLE LYYgOutTable (
    YgId TEXT COLLATE NOCASE,
    Ygname TEXT COLLATE NOCASE,
    Ygunit TEXT COLLATE NOCASE,
    YgTypeOut TEXT COLLATE NOCASE,
    YgDataOut TEXT COLLATE NOCASE,
    ygpayyesno TEXT COLLATE NOCASE,
    Ygyear TEXT COLLATE NOCASE,
    Ygmonth TEXT COLLATE NOCASE
);

-- Reward and punishment records
CREATE TABLE LYYgAddOrOut (
    YgId TEXT COLLATE NOCASE,
    Ygname TEXT COLLATE NOCASE,
    Ygunit TEXT COLLATE NOCASE,
    Ygaddoroutdate TEXT COLLATE NOCASE,
    Ygmoney REAL,
    Ygwhat TEXT COLLATE NOCASE,
    Yguser TEXT COLLATE NOCASE,
    Ygmonth TEXT COLLATE NOCASE,
    Ygyear TEXT COLLATE NOCASE,
    Ygaddorouttype TEXT COLLATE NOCASE,
    YgAddorout TEXT COLLATE NOCASE
);

-- Medical cost records
CREATE TABLE LYYghospital (
    YgId TEXT COLLATE NOCASE,
    Ygname TEXT COLLATE NOCASE,
    Ygunit TEXT COLLATE NOCASE,
    Yghosdata TEXT COLLATE NOCASE,
    Ygmoney REAL,
    Yghostype TEXT COLLATE NOCASE,
    Yguser TEXT COLLATE NOCASE,
    Ygyear TEXT COLLATE NOCASE,
    Ygmonth TEXT COLLATE NOCASE
);

-- Other deduction records
CREATE TABLE LYYgotherCost (
    YgId TEXT COLLATE NOCASE,
    Ygname TEXT COLLATE NOCASE,
    Ygunit TEXT COLLATE NOCASE,
    Ygcostday TEXT COLLATE NOCASE,
    Ygcostmoney REAL,
    Ygcostcause TEXT COLLATE NOCASE,
    Yguser TEXT COLLATE NOCASE,
    Ygyear TEXT COLLATE NOCASE,
    Ygmonth TEXT COLLATE NOCASE
);

-- Years and months offered by every year and month picker
CREATE TABLE LYYearmonth (
    Ygyear TEXT COLLATE NOCASE,
    Ygmonth TEXT COLLATE NOCASE
);

-- The first operator: admin, password admin
INSERT INTO users (username, password) VALUES ('admin', '061y064y6Dy069y6EyG');

-- Years 2020 to 2031 and months 1 to 12 for the pickers
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2020', '1');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2021', '2');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2022', '3');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2023', '4');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2024', '5');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2025', '6');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2026', '7');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2027', '8');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2028', '9');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2029', '10');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2030', '11');
INSERT INTO LYYearmonth (Ygyear, Ygmonth) VALUES ('2031', '12');
